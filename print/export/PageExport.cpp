#include "print/export/PageExport.h"

#include <cstdio>

namespace yorozu {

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

// The writers are not there yet: nothing is written, and the caller hears so.
ExportResult exportPages(const PageList&, ExportFormat, const std::filesystem::path&, const std::string&,
                         const std::function<void(int)>&)
{
    return {0, "このファイル形式への出力はまだできません。"};
}

std::string proposedExportName(int year, int month, int day, const std::string& customer)
{
    char date[64];
    std::snprintf(date, sizeof date, "%04d年%02d月%02d日", year, month, day);
    return date + customer;
}

} // namespace yorozu
