# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: _FORTIFY_SOURCE, the stack protector, format checks, read-only
# relocations bound at start (relro, now), and source paths recorded relative
# to the source tree, so that two builds of the same source are the same.
# The build type keeps the choice of optimisation and debugging information.
option(KORVANE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)

if(KORVANE_HARDENING AND NOT KORVANE_SANITIZE)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(DPKG_BUILDFLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
      if(kind STREQUAL "LDFLAGS")
        add_link_options(${flags})
      else()
        add_compile_options(${flags})
      endif()
    endforeach()
  else()
    message(WARNING "dpkg-buildflags not found (package dpkg-dev): building without hardening flags")
  endif()
endif()
