/*
 * Reads and writes whole profile files. ReadIniFile and ReadIniView refuse a file over
 * kMaxIniFileBytes before parsing it, and both WriteIniFile overloads write through OutputFile and
 * commit at the end. The single-value functions build on these. ReadIniString turns any failure
 * into an empty string. WriteIniString and EmptyIniSection go through changeIniFile, which reads
 * the document, applies the change, writes it back and swallows every error. A missing file starts
 * from an empty document, while any other read failure leaves the file as it is.
 */
#include "platform/ini_file.h"

#include <memory>
#include <utility>

#include "platform/file_error.h"
#include "platform/input_file.h"
#include "platform/output_file.h"

namespace korvane {

namespace {

// Reads the file, applies change and writes it back; reports nothing.
template <typename Change>
void changeIniFile(const std::string& path, Change change) {
    try {
        IniDocument document;
        try {
            document = ReadIniFile(path);
        } catch (const FileError& e) {
            if (e.number() != kFileNotFound) return;  // never overwrite what we could not read
        }
        // When the file does not exist, the change runs on an empty document, so the file and the
        // section are created by the write.
        change(document);
        WriteIniFile(document, path);
    } catch (...) {
        // The profile writer reports nothing.
    }
}

}  // namespace

IniDocument ReadIniFile(const std::string& path) {
    InputFile in(path);
    // The length is checked before reading, so no more than kMaxIniFileBytes is ever allocated for
    // the text.
    if (in.length() > kMaxIniFileBytes) throw IniFileTooLarge();
    return IniDocument(in.readAll());
}

IniView ReadIniView(const std::string& path) {
    InputFile in(path);
    if (in.length() > kMaxIniFileBytes) throw IniFileTooLarge();
    const auto size = static_cast<size_t>(in.length());
    // Not filled first: the read writes every byte.
    BulkBytes bytes(size);
    in.read(reinterpret_cast<uint8_t*>(bytes.data()), size);
    return IniView(std::move(bytes));
}

void WriteIniFile(const IniDocument& document, const std::string& path) {
    OutputFile out(path);
    out.write(document.serialize());  // taken over, not copied
    out.commit();
}

void WriteIniFile(IniBuilder&& builder, const std::string& path) {
    OutputFile out(path);
    out.write(builder.finish());  // taken over, not copied
    out.commit();
}

std::string ReadIniString(const std::string& section, const std::string& key,
                          const std::string& path) {
    try {
        const IniDocument document = ReadIniFile(path);
        return std::string(document.get(section, key));
    } catch (...) {
        return std::string();
    }
}

void WriteIniString(const std::string& value, const std::string& section, const std::string& key,
                    const std::string& path) {
    changeIniFile(path, [&](IniDocument& document) { document.set(section, key, value); });
}

void EmptyIniSection(const std::string& section, const std::string& path) {
    changeIniFile(path, [&](IniDocument& document) { document.emptySection(section); });
}

}  // namespace korvane
