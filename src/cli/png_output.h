#pragma once
// Pictures written as 8-bit RGB PNG files.

#include <string>

#include "model/draft.h"
#include "model/translate.h"
#include "platform/output_set.h"
#include "render/draft_layout.h"
#include "render/rgb_image.h"

namespace korvane {

// The reason given when a picture's name was taken after it was checked
// (marked for the catalogues: translateMarked("Cli", kPictureExists)).
inline constexpr const char* kPictureExists =
    KORVANE_TRANSLATE_NOOP("Cli", "already exists; not replaced (use --overwrite to replace it)");

// The PNG file of image, as bytes; empty when libpng refused it.
std::string EncodePng(const RgbImage& image);

// Writes image to path safely (a failed write leaves no partial file and an
// earlier file untouched). With Placement::New the picture takes the name
// only if it is still free. Returns "" on success, else the reason.
std::string WritePng(const RgbImage& image, const std::string& path,
                     Placement placement = Placement::Replace);

// The PNG file of the draft's picture, the same as EncodePng(RenderDraft(
// draft, options)) shows, drawn on a thread of its own while the rows
// already drawn are packed; empty when it could not be made.
std::string DrawPng(const WV_File& draft, const RenderOptions& options);

// As WritePng, for the picture of the draft made by DrawPng.
std::string WriteDraftPng(const WV_File& draft, const RenderOptions& options,
                          const std::string& path, Placement placement = Placement::Replace);

}  // namespace korvane
