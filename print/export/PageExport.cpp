#include "print/export/PageExport.h"

#include "files/estimate/FileNameCheck.h"
#include "print/export/JpegPage.h"
#include "print/export/MetafilePage.h"
#include "print/export/PaperPdf.h"
#include "print/page/TextMeasure.h"

#include <cstdio>
#include <fstream>
#include <system_error>

namespace yorozu {

namespace {

constexpr const char* kNotWritten = "出力ファイルは保存できませんでした。\r\n";

std::string notWritten(const std::filesystem::path& file, const std::string& why)
{
    std::string message = kNotWritten + file.string();
    if (!why.empty())
        message += "\r\n" + why;
    return message;
}

// Each file is written beside its final name and then put in its place, so a
// write that fails half way leaves the earlier file of that name as it was
// and no half file behind.
std::filesystem::path partName(const std::filesystem::path& file)
{
    return std::filesystem::path(file.string() + ".part");
}

std::string placeFile(const std::filesystem::path& part, const std::filesystem::path& file)
{
    std::error_code ec;
    std::filesystem::rename(part, file, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return notWritten(file, "");
    }
    return {};
}

std::string writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    const auto part = partName(file);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (out)
            out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(part, ec);
            return notWritten(file, "");
        }
    }
    return placeFile(part, file);
}

} // namespace

std::filesystem::path exportFileName(const std::filesystem::path& folder, const std::string& name,
                                     ExportFormat format, int page)
{
    switch (format) {
    case ExportFormat::Metafile: return folder / (name + "-" + std::to_string(page) + ".WMF");
    case ExportFormat::Jpeg: return folder / (name + "-" + std::to_string(page) + ".jpg");
    case ExportFormat::Pdf: break;
    }
    return folder / (name + ".pdf");
}

ExportResult exportPages(const PageList& pages, ExportFormat format, const std::filesystem::path& folder,
                         const std::string& typedName, const std::function<void(int)>& pageWritten)
{
    ExportResult result;
    // A control character (a NUL above all) would cut the name short for the system.
    const std::string name = withoutControlCharacters(typedName);
    // The window and the command line check the name first; a name that
    // could leave the folder or hide the page number is never used here.
    if (name.empty() || FNAME_CHECK(name)) {
        result.error = notWritten(exportFileName(folder, name, format, 1), "");
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) {
        result.error = notWritten(exportFileName(folder, name, format, 1), "");
        return result;
    }
    const int count = static_cast<int>(pages.pages.size());
    if (count == 0)
        return result; // nothing to export; a PDF would be a blank page
    if (format == ExportFormat::Pdf) {
        const auto file = exportFileName(folder, name, format, 1);
        const auto part = partName(file);
        const std::string failed = writePaperPdf(pages, part.string());
        if (!failed.empty()) {
            std::filesystem::remove(part, ec);
            result.error = notWritten(file, failed);
            return result;
        }
        result.error = placeFile(part, file);
        if (result.error.empty()) {
            result.pagesWritten = count;
            if (pageWritten && count > 0)
                pageWritten(count);
        }
        return result;
    }
    for (int i = 0; i < count; ++i) {
        const auto file = exportFileName(folder, name, format, i + 1);
        const Page& page = pages.pages[static_cast<size_t>(i)];
        std::vector<std::uint8_t> bytes;
        if (format == ExportFormat::Metafile) {
            // The widths the pages were laid out with; one measure a page, as
            // it keeps every text it measured, each character's start included.
            QtTextMeasure measure(pages.dpi);
            bytes = metafilePage(pages, page, measure);
        } else {
            std::string why;
            bytes = encodeJpeg(paperImage(pages, page), why);
            if (bytes.empty()) {
                result.error = notWritten(file, why);
                return result;
            }
        }
        result.error = writeBytes(file, bytes);
        if (!result.error.empty())
            return result;
        ++result.pagesWritten;
        if (pageWritten)
            pageWritten(i + 1);
    }
    return result;
}

std::string proposedExportName(int year, int month, int day, const std::string& customer)
{
    char date[64];
    std::snprintf(date, sizeof date, "%04d年%02d月%02d日", year, month, day);
    return date + customer;
}

} // namespace yorozu
