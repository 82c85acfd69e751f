#pragma once
// Pictures in and out through Qt's image readers and writers.  A picture is
// measured before it is decoded, so one whose pixels would not fit in the
// allowance below is refused with a reason instead of filling the memory (a
// PNG header may promise 100,000 x 100,000 pixels); a picture that is shown
// smaller than its own size can be decoded at that size, which JPEG does
// many times faster.  Writes go to a temporary file first: a failed save
// never destroys the picture it was to replace.

#include <QColor>
#include <QImageReader>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace vh {

// Qt 6.4 refuses pictures above 128 MB, a 40-megapixel photo among them
// (160 MB as 32-bit pixels).  1 GB takes photos up to 268 megapixels.
inline constexpr int kImageAllocationLimitMb = 1024;

struct ImageHeader {
  bool readable = false;  // the reader knows the format and the size
  QSize size;
  int depth = 0;          // bits per pixel as the file holds them (24 for colour JPEG)
  bool greyscale = false;
  QString error;          // why it is not readable, or too large
  bool tooLarge = false;
  // The turn the file's orientation asks for (QImageReader::transformation).
  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone;
};
ImageHeader readImageHeader(const QString &path);

// Decodes the picture; with a valid `within` smaller than the picture, at
// that size (aspect kept, or with IgnoreAspectRatio at exactly that size).
// nullopt with the reason on failure.
std::optional<QImage> decodeImage(const QString &path, QSize within = QSize(), QString *error = nullptr,
                                  Qt::AspectRatioMode aspect = Qt::KeepAspectRatio);

// Reads a reader's picture at `size`.  Qt's PNG reader drops the colour
// table of a one-bit picture it reads at another size (a red picture comes
// out black), so a one-bit picture is read whole and scaled afterwards;
// every other picture is read at that size.  A null image on failure.
QImage readImageAtSize(QImageReader &reader, const QSize &size);

// The picture as stored turned the way a file's orientation asks
// (QImageReader::transformation): mirrored first, then a quarter turn
// clockwise, as the reader's own turn gives it; its colour space kept.
QImage cameraTurned(const QImage &stored, QImageIOHandler::Transformations turn);

// A colour JPEG larger than `target` decoded at that size by libjpeg, as
// decodeImage decodes it.  nullopt where decodeImage leaves the picture to
// Qt's reader (grey, CMYK, damaged).
std::optional<QImage> decodeJpegReduced(const QString &path, QSize target);
// The shrink takes AVX2's twice as wide steps where the processor has
// them, with the same sums and so the same pixels; false keeps it to SSE2's
// (the tests compare the two).
void allowWideJpegShrink(bool allowed);
// For the tests: from `bytes` read on (counted from this call), the JPEG
// source's reads fail as a failing disk's do (EIO); -1 lets them succeed.
void failJpegReadsAfter(qint64 bytes);
// The bytes the JPEG source read since failJpegReadsAfter was last called.
qint64 jpegBytesReadSinceReset();
// For the tests: the read buffers the JPEG source has mapped and given
// back since the program began, and whether one megabyte is kept for the
// next picture (then mapped is unmapped + 1, else the two are equal).
struct JpegReadBufferCounts {
  qint64 mapped = 0, unmapped = 0;
  bool kept = false;
};
JpegReadBufferCounts jpegReadBufferCounts();
// For the tests: the kept megabyte given back, so that the next picture is
// read into fresh (zeroed) pages, as if none had been read before.
void emptyKeptJpegBuffer();
// For the tests: how many of `to` pixels shrunk from `from` across, from
// sums made by `seed`, the wide step's layout of weights gives otherwise
// than the narrow step's, read lane by lane on any processor.
int jpegPairedWeightsDiffer(int from, int to, quint32 seed);
// For the tests: how many of `to` pixels shrunk from `from` across, from
// sums made by `seed`, the shrink gives otherwise than each source pixel's
// share of each drawn one, summed in plain arithmetic; -1 where the
// shrink's row of sums is too short to hold every source pixel's.
int jpegAcrossDiffersFromShares(int from, int to, quint32 seed);
// For the tests: how many sided pairs and drawn pixels of a shrink across
// from `from` to `to` pixels differ from the narrow step's on random sums,
// by the plain steps, by a plain model of AVX2's byte and lane orders, and
// by the AVX2 steps themselves where the processor has AVX2.
int jpegAcrossPathsDiffer(int from, int to, quint32 seed);
// For the tests: how many drawn pixels of a random picture `width` pixels
// wide shrunk down from `from` to `to` rows (across not at all) differ
// from each source row's share of them summed plainly, by the current
// path; `wide` says whether that was AVX2's.
int jpegDownDiffersFromShares(int width, int from, int to, quint32 seed, bool *wide = nullptr);

QString imageTooLargeText(const QString &path, const QSize &size);

// The writer a target's ending asks for, by its last characters compared in
// capitals: "BMP", "JPG" and "JPEG" (quality 80), "GIF", "PNG", "TIF" and
// "TIFF"; "" for any other ending.
QString imageWriterFormat(const QString &target);

// How many pictures a file holds (frames of an animation, pages, the
// sizes of an icon); 1 when it cannot tell.
int picturesInFile(const QString &path);
// A JPEG file whose picture data stops before its end marker (cut off in a
// copy or a download): the reader shows what there is, grey below.
bool jpegEndsEarly(const QString &path);
// The same for a JPEG, a BMP shorter than its rows need, or a GIF whose
// blocks stop before its trailer (a picture or the frames after it cut
// off): the readers show what there is and make up the rest.
bool pictureEndsEarly(const QString &path);
// Why one picture written over this file would lose some of it: a file of
// several pictures (an animated PNG, a JPEG with further pictures or a
// motion photo's video after its end among them), one whose data ends
// early, or one holding data the writers do not carry (TIFF tags beyond
// the coding, the resolution and the colour profile, an upright
// orientation only; JPEG application segments beyond JFIF, Exif, XMP, the
// colour profile and IPTC; PNG chunks beyond the pixels, text, colour
// space, resolution and display hints; GIF comments and other programs'
// blocks); empty when it would not.  With inksLost, a picture in printing
// inks (inksWriteBackLoss) is one such loss too, found in the same read.
QString writeBackLoss(const QString &path, bool inksLost = false);
// Why this file's picture, stored in printing inks (a CMYK or YCCK JPEG, a
// separated TIFF), cannot be written back as it is: the readers give it in
// RGB.  Empty for any other file.  Part of writeBackLoss only when asked
// for: a copy under another name may well be written in RGB.
QString inksWriteBackLoss(const QString &path);

// Why this picture, written as `format` (as imageWriterFormat names it)
// over the file it was read from, would not come back as it is: see-through
// pixels in a JPEG or BMP, 16 bits a colour in anything but PNG or TIFF,
// more colours than a GIF holds (a file whose ending names another format
// than it holds, a PNG named .jpg among them).  Empty when it would.
QString pictureFormatLoss(const QImage &image, const QString &format);
// The picture as it shows over `background`, for a file of a format that
// keeps no see-through pixels (JPEG, BMP): each such pixel mixed with the
// background by its opacity, where the writers would give the colour the
// pixel happens to carry (black, mostly).  The picture itself when every
// pixel is opaque.
QImage opaqueOver(const QImage &image, const QColor &background);
// Whether the picture has more than 8 bits a colour (16-bit colour or grey):
// an edit that brings it to 8 would have a save write it back with its
// finer steps gone.
inline bool holdsSixteenBitColour(const QImage &image) {
  return image.depth() > 32 || image.format() == QImage::Format_Grayscale16;
}
// Such a picture with its red, green and blue each taken through
// `map(value)` of its own (`map(channel, value)`, channel 0 red, 1 green,
// 2 blue), alpha kept, still 16 bits a colour; a grey one stays grey with
// `keepGrey`.
template <class Map>
QImage sixteenBitChannelsMapped(const QImage &image, Map &&map, bool keepGrey) {
  QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
  for (int y = 0; y < out.height(); ++y) {
    auto *line = reinterpret_cast<QRgba64 *>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgba64 &p = line[x];
      p = QRgba64::fromRgba64(map(0, p.red()), map(1, p.green()), map(2, p.blue()), p.alpha());
    }
  }
  return keepGrey && image.format() == QImage::Format_Grayscale16 ? out.convertToFormat(QImage::Format_Grayscale16)
                                                                   : out;
}
// Why this picture, written back over the file at `path` it was read from,
// would lose something: first what the file holds that one picture cannot
// carry, printing inks included (writeBackLoss), then what the format of
// its name cannot hold (pictureFormatLoss).  Empty when nothing is lost.
QString pictureWriteBackLoss(const QImage &image, const QString &path);

// The picture as a GIF holds it: 8 bits a pixel with a colour table.  A
// picture of 256 colours or fewer, every mostly see-through pixel counted
// as one clear colour, keeps each colour exactly (Qt's own conversion
// reduces any picture with see-through pixels to a fixed palette); one of
// more colours is reduced with `reduction`.
QImage gifPicture(const QImage &image, Qt::ImageConversionFlags reduction = Qt::AutoColor);

// Writes the image whole to the target: a temporary file beside it, then a
// rename.  JPEG at quality 80; GIF with 256 colours at most.  False with
// the reason when nothing was written (the old file is then untouched).
// A JPEG carries the header segments given: the Exif block as
// jpegExifSegment returns it, then any description, colour profile or
// comment segments (JpegHeaderParts::segments); with segments given, the
// picture's own text is not written again as a comment.
bool saveImageWhole(const QImage &image, const QString &target, QString *error = nullptr,
                    const QByteArray &exif = QByteArray());
// The same as a JPEG file whatever the target's ending, in 24-bit colour at
// the quality given (1 to 100), carrying the Exif block given (as
// jpegExifSegment returns it) when there is one.
bool saveJpegWhole(const QImage &image, const QString &target, int quality, QString *error = nullptr,
                   const QByteArray &exif = QByteArray());

// The Exif block of a JPEG file (its APP1 segment, marker and length
// included), so a picture written anew keeps its camera, date, place and
// orientation; empty when the file has none or is no JPEG.
QByteArray jpegExifSegment(const QString &path);
// The colour profile of a JPEG file (its APP2 "ICC_PROFILE" segments, in
// order), which Qt's writer leaves out: without it the colours of a photo
// taken in a wider space than sRGB (Adobe RGB, Display P3) come out dull.
QByteArray jpegColourProfileSegments(const QString &path);
// Its descriptions (the XMP block and the IPTC record: captions, keywords,
// ratings, rights), which Qt's writer leaves out too.
QByteArray jpegDescriptionSegments(const QString &path);
// Its comments (COM segments) as they stand: Qt's reader takes them in as
// the picture's text and its writer puts that back as "Description: " and
// the text, so a comment would change with every write.
QByteArray jpegCommentSegments(const QString &path);
// The block with its orientation set to upright, for pixels that have been
// turned by hand: the old orientation would turn them a second time.
QByteArray exifUpright(QByteArray segment);
// What a picture written anew over a JPEG file (or as a copy of it) takes
// over from that file's header, each part as it stands.
struct JpegHeaderParts {
  QByteArray exif, descriptions, profile, comments;
  // The segments in the order they are written after the JFIF header: the
  // Exif block upright for pixels turned by hand, and the colour profile
  // only for a picture that holds none of its own (Qt's writer puts that
  // one in itself).
  QByteArray segments(bool upright, bool pictureHasProfile) const;
};
// Empty parts for a file that is no JPEG.
JpegHeaderParts jpegHeaderParts(const QString &path);

// --- Pictures drawn to a size (the picture loader of the tile previews
// and window backgrounds) ---

// Where a picture of `picture` size lands in a box of `box` size, keeping
// its shape and centred; every measure rounded to whole pixels, halves to
// the even neighbour.  An empty picture or box gives an empty rectangle.
QRect fittedImageRect(const QSize &picture, const QSize &box);

// The image drawn into a bitmap of `size` filled with the background:
// keeping its shape and centred, or stretched over the whole bitmap.  A
// size with no pixels gives a null image (nothing is drawn).
QImage DrawImageScaled(const QImage &image, const QSize &size, const QColor &background, bool keepProportions);

// The picture file drawn into a width x height bitmap on the background,
// keeping its shape and centred.  When width or height is -1 both become
// the picture's own size, written back to the caller.  A width or height
// of 0 draws nothing: a null image.  nullopt with the error "Error
// loading picture " + path (and the reader's reason on a second line)
// when the file cannot be read, is no picture, or the picture or the
// bitmap would not fit in the allowance above.
std::optional<QImage> LoadPictureScaled(const QString &path, int &width, int &height, const QColor &background,
                                        QString *error = nullptr);
QString loadPictureErrorText(const QString &path, const QString &reason = QString());

// As saveJpegWhole, in 8-bit grey (a picture that is grey already, written
// a third of the size).
bool saveGreyJpegWhole(const QImage &image, const QString &target, int quality, QString *error = nullptr,
                       const QByteArray &exif = QByteArray());

}  // namespace vh
