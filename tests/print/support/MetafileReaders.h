#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace yorozu::test {

// Independent readers of the metafiles we write, as the people we send them
// to might open them.

// A fontconfig file that includes the system's and maps the Windows faces of
// the metafiles to the IPA fonts, as the program itself maps them.
void writeFaceAliases(const std::filesystem::path& file);

// Converts every file to `format` (svg, png, pdf) into `outDir` in one
// LibreOffice Draw run of its own: its own session and profile, the faces
// above, an A2 page so that an A4 picture, upright or turned, keeps its scale, and a time limit
// after which the whole session is killed. False when soffice is missing or
// did not finish; a file it could not load simply has no output.
bool convertWithLibreOffice(const std::vector<std::filesystem::path>& files, const std::string& format,
                            const std::filesystem::path& outDir, const std::filesystem::path& scratch,
                            int timeoutSeconds = 120);

bool haveLibreOffice();
bool haveEmf2Svg();

// emf2svg-conv on one file; its exit status (-1 when it could not run).
int convertWithEmf2Svg(const std::filesystem::path& emf, const std::filesystem::path& svg);

// A text run an SVG placed: the text and its point in the SVG's units.
struct SvgText {
    std::string text;
    double x = 0, y = 0;
};

// The texts of LibreOffice's SVG export (one TextPosition span per text
// record, its y the baseline) and its page size.
struct LibreOfficeSvg {
    std::vector<SvgText> texts;
    double width = 0, height = 0; // the page, 0.01 mm
};
LibreOfficeSvg readLibreOfficeSvg(const std::filesystem::path& svg);

// The texts of emf2svg's SVG: <text x y>, y the baseline, device pixels of
// the metafile's reference.
std::vector<SvgText> readEmf2SvgTexts(const std::filesystem::path& svg);

} // namespace yorozu::test
