#pragma once

#include "print/page/PageItem.h"

#include <filesystem>
#include <functional>
#include <string>

namespace yorozu {

// The page exports of the preview: one metafile (".WMF", enhanced-metafile
// records) or one JPEG image per page, or one PDF of all pages. Each page
// is put on its paper first: white from the paper's edge, the page at the
// printable area's offset.
enum class ExportFormat { Metafile, Jpeg, Pdf };

// The file an export writes for page `page` (1-based): name-page.WMF,
// name-page.jpg; a PDF is name.pdf whatever the page.
std::filesystem::path exportFileName(const std::filesystem::path& folder, const std::string& name,
                                     ExportFormat format, int page);

struct ExportResult {
    int pagesWritten = 0;
    std::string error; // empty when every page was written; else names the file that failed
};

// Writes every page of `pages` into `folder` (made when missing), replacing
// files of the same name. A write that fails ends the export at that page
// with its message naming the file; the pages written before it stay.
// `pageWritten` runs after each page file (1-based), so a window can show
// the page it wrote; for the PDF it runs once, with the last page. A name
// that FNAME_CHECK refuses writes nothing.
ExportResult exportPages(const PageList& pages, ExportFormat format, const std::filesystem::path& folder,
                         const std::string& name, const std::function<void(int page)>& pageWritten = {});

// The message for an export name left empty.
inline constexpr const char* kNoExportNameMessage = "ファイル名の指定がありません。\r\n\r\n中止しました。";

// The name an export proposes: the date as "yyyy年MM月dd日" followed by the
// customer's text exactly as typed.
std::string proposedExportName(int year, int month, int day, const std::string& customer);

} // namespace yorozu
