#include "print/export/JpegPage.h"

#include "print/export/ScreenPixels.h"
#include "print/page/Replay.h"

#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <cmath>
#include <cstdlib>

#include <jpeglib.h>

namespace yorozu {

namespace {

// libjpeg ends the program on an error unless told otherwise: this handler
// jumps back to the encoder with the library's message.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onJpegError(j_common_ptr info)
{
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->back, 1);
}

} // namespace

QImage paperImage(const PageList& pages, const Page& page)
{
    const int w = std::max(1, screenPixels(pages.paperWidth, pages.dpi));
    const int h = std::max(1, screenPixels(pages.paperHeight, pages.dpi));
    QImage image(w, h, QImage::Format_RGB888);
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(std::lround(96 / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(96 / 0.0254)));
    const double scale = pages.dpi > 0 ? 96.0 / pages.dpi : 1.0;
    QPainter painter(&image);
    painter.translate(pages.offsetX * scale, pages.offsetY * scale);
    replayPage(page, painter, pages.dpi, scale);
    painter.end();
    return image;
}

namespace {

// What the compression works on, kept outside the function that sets the
// jump point so that nothing it changes is lost when libjpeg jumps back.
struct JpegJob {
    jpeg_compress_struct info{};
    JpegError err{};
    unsigned char* buffer = nullptr; // written by libjpeg, freed with free()
    unsigned long size = 0;
};

bool compress(JpegJob& job, const QImage& image)
{
    job.info.err = jpeg_std_error(&job.err.manager);
    job.err.manager.error_exit = onJpegError;
    if (setjmp(job.err.back))
        return false;
    jpeg_create_compress(&job.info);
    jpeg_mem_dest(&job.info, &job.buffer, &job.size);
    job.info.image_width = static_cast<JDIMENSION>(image.width());
    job.info.image_height = static_cast<JDIMENSION>(image.height());
    job.info.input_components = 3;
    job.info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job.info);
    job.info.density_unit = 1; // dots per inch
    job.info.X_density = 96;
    job.info.Y_density = 96;
    jpeg_start_compress(&job.info, TRUE);
    while (job.info.next_scanline < job.info.image_height) {
        auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(job.info.next_scanline)));
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encodeJpeg(const QImage& source, std::string& error)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    JpegJob job;
    std::vector<std::uint8_t> result;
    if (compress(job, image))
        result.assign(job.buffer, job.buffer + job.size);
    else
        error = job.err.message;
    jpeg_destroy_compress(&job.info);
    std::free(job.buffer);
    return result;
}

} // namespace yorozu
