#include "find_text/consistency_check.h"

#include <QBuffer>
#include <QImage>

#include <sys/stat.h>

#include "common/platform/system/suite_module.h"
#include "common/sound_window/sound_module.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::seeker {
namespace {

// A PCM WAV file of `frames` 16-bit mono samples; `cutBy` bytes are taken
// off its end.
QByteArray wavBytes(int frames, int cutBy = 0) {
  auto le = [](quint32 v, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += char((v >> (8 * i)) & 0xFF);
    return b;
  };
  const quint32 data = quint32(frames) * 2;
  QByteArray w = "RIFF" + le(36 + data, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
                 le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(data, 4);
  for (int i = 0; i < frames; ++i) w += le(quint32((i * 37) & 0x3FFF), 2);
  w.chop(cutBy);
  return w;
}

QByteArray pictureBytes(const char *format) {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A PNG of 16-bit RGBA pixels, all of one colour, made without Qt's
// writer: the picture needs 8 bytes a pixel once decoded.
QByteArray wideColourPng(int width, int height) {
  auto be32 = [](quint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((v >> (24 - 8 * i)) & 0xFF);
    return b;
  };
  auto crc32 = [](const QByteArray &bytes) {
    quint32 c = 0xFFFFFFFFu;
    for (const char ch : bytes) {
      c ^= quint8(ch);
      for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
  };
  auto chunk = [&](const QByteArray &type, const QByteArray &data) -> QByteArray {
    const QByteArray typed = type + data;
    return be32(quint32(data.size())) + typed + be32(crc32(typed));
  };
  QByteArray row(1 + width * 8, '\x40');
  row[0] = '\0';  // no filter
  QByteArray raw;
  raw.reserve(row.size() * height);
  for (int y = 0; y < height; ++y) raw += row;
  const QByteArray zlib = qCompress(raw, 1).mid(4);  // without Qt's length
  const QByteArray header = be32(quint32(width)) + be32(quint32(height)) + QByteArray("\x10\x06\x00\x00\x00", 5);
  QByteArray png("\x89PNG\r\n\x1A\n", 8);
  png += chunk("IHDR", header);
  png += chunk("IDAT", zlib);
  png += chunk("IEND", QByteArray());
  return png;
}

class ConsistencyCheckTest : public test::ProgramFolderTest {
 protected:
  void TearDown() override {
    setSoundChecker({});
    ProgramFolderTest::TearDown();
  }
};

TEST_F(ConsistencyCheckTest, EachFileIsCheckedByItsOwnType) {
  // The sound decoder is stood in for, so that the pictures are seen to
  // go to the picture reader and never to it.
  QStringList decoded;
  setSoundChecker([&](const QString &path) {
    decoded << QFileInfo(path).fileName();
    return MediaCheck{};
  });
  writeFile("m/good.wav", wavBytes(800));
  writeFile("m/cut.wav", wavBytes(800, 300));
  writeFile("m/good.png", pictureBytes("PNG"));
  writeFile("m/good.jpg", pictureBytes("JPG"));
  writeFile("m/cut.jpg", pictureBytes("JPG").left(200));
  writeFile("m/junk.bmp", "not a picture at all");
  ConsistencyRequest r;
  r.startFolder = path("m");
  r.templates = "*.wav;*.jpg;*.png;*.bmp";
  const ConsistencyOutcome o = runConsistencyCheck(r, nullptr);
  EXPECT_EQ(decoded, QStringList({"good.wav"})) << "a cut WAV fails before decoding; pictures are never sounds";
  EXPECT_EQ(o.filesChecked, 6);
  EXPECT_EQ(o.filesFailed, 3);
  QStringList failedNames;
  for (const QString &p : o.failed) failedNames << QFileInfo(p).fileName();
  failedNames.sort();
  EXPECT_EQ(failedNames, QStringList({"cut.jpg", "cut.wav", "junk.bmp"}));
  EXPECT_EQ(o.foldersWithFiles, 1);
}

// An intact picture of more pixels than Qt decodes by default (128 MB) is
// no damaged picture.
TEST_F(ConsistencyCheckTest, ALargeIntactPictureIsNotTakenForADamagedOne) {
  writeFile("big/scan.png", wideColourPng(4200, 4200));  // 141 MB decoded
  const MediaCheck c = checkPicture(path("big/scan.png"));
  EXPECT_TRUE(c.ok) << qPrintable(c.reason);
  // Cut short, it still fails.
  writeFile("big/cut.png", readFile("big/scan.png").left(4000));
  EXPECT_FALSE(checkPicture(path("big/cut.png")).ok);
}

// Bytes after a picture's end (a phone's appended video, an editor's
// trailer) leave it whole; a picture cut off inside its data is not.
TEST_F(ConsistencyCheckTest, APictureWithBytesAfterItsEndIsWholeAndOneCutOffIsNot) {
  const QByteArray trailer = "MotionPhoto_Data" + QByteArray(4000, '\x17');
  struct Case {
    const char *name;
    QByteArray bytes;
    bool ok;
  };
  const QByteArray jpeg = pictureBytes("JPG"), png = pictureBytes("PNG");
  // A GIF of 2 by 2 pixels, one colour, written by hand (Qt writes none),
  // with a comment extension before its picture.
  const QByteArray gif("GIF89a\x02\x00\x02\x00\x80\x00\x00\xFF\x00\x00\x00\x00\xFF"
                       "\x21\xFE\x03"
                       "abc\x00"
                       "\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02\x02\x84\x51\x00\x3B",
                       42);
  const Case cases[] = {
      {"whole.jpg", jpeg, true},
      {"trailer.jpg", jpeg + trailer, true},
      {"cut.jpg", jpeg.left(jpeg.size() - 40), false},
      {"cut-trailer.jpg", jpeg.left(jpeg.size() - 40) + QByteArray(200, '\0'), false},
      {"whole.png", png, true},
      {"trailer.png", png + trailer, true},
      {"cut.png", png.left(png.size() - 20), false},
      {"whole.gif", gif, true},
      {"trailer.gif", gif + QByteArray(300, '\0'), true},
      {"cut.gif", gif.left(gif.size() - 4), false},
  };
  for (const Case &c : cases) {
    writeFile(QStringLiteral("t/") + c.name, c.bytes);
    const MediaCheck m = checkPicture(path(QStringLiteral("t/") + c.name));
    EXPECT_EQ(m.ok, c.ok) << c.name << ": " << qPrintable(m.reason);
  }
}

TEST_F(ConsistencyCheckTest, TheSystemsDecoderFailsADamagedSoundOrSaysItHasNone) {
  writeFile("s/good.wav", wavBytes(8000));
  writeFile("s/noise.mp3", QByteArray(4096, '\x11'));
  const MediaCheck good = checkSound(path("s/good.wav"));
  const MediaCheck noise = checkSound(path("s/noise.mp3"));
  EXPECT_FALSE(good.reason.contains("cannot be loaded")) << qPrintable(good.reason);
  if (good.noDecoder) {
    // Without a decoder nothing is reported as checked, either way.
    EXPECT_TRUE(noise.noDecoder);
  } else {
    EXPECT_TRUE(good.ok) << qPrintable(good.reason);
    EXPECT_FALSE(noise.ok && !noise.noDecoder);
  }
}

// "Halt check" while a sound decodes ends the decoding; the sound half
// decoded is neither counted as checked nor logged as failed.
TEST_F(ConsistencyCheckTest, AStopWhileASoundDecodesGivesNoVerdictOnIt) {
  writeFile("h/long.wav", wavBytes(80000));
  std::atomic<bool> stop{true};
  const sound_module::Decoding d = sound_module::decodeSoundFile(path("h/long.wav"), &stop);
  ASSERT_FALSE(d.noDecoder) << qPrintable(d.error);
  EXPECT_TRUE(d.stopped);
  EXPECT_TRUE(d.error.isEmpty()) << qPrintable(d.error);
  stop = false;
  ConsistencyRequest r;
  r.startFolder = path("h");
  r.templates = "*.wav";
  // The stop comes as the file is shown, before its decoding ends.
  const ConsistencyOutcome o =
      runConsistencyCheck(r, &stop, [&](const QString &, const QString &, const ConsistencyOutcome &) { stop = true; });
  EXPECT_TRUE(o.stopped);
  EXPECT_EQ(o.filesChecked, 0);
  EXPECT_EQ(o.filesFailed, 0);
  EXPECT_TRUE(o.failed.isEmpty());
}

TEST_F(ConsistencyCheckTest, SoundsAreNotCheckedWhenTheDecoderModuleCannotBeLoadedAndPicturesStillAre) {
  writeFile("s/good.wav", wavBytes(8000));
  writeFile("s/cut.jpg", pictureBytes("JPG").left(200));
  // A module path below a regular file: no module can be there.
  const QString module = path("s/good.wav") + "/vh_sound_output.so";
  setSuiteModuleForTests("vh_sound_output", module);
  ConsistencyRequest r;
  r.startFolder = path("s");
  r.templates = "*.wav;*.jpg";
  const ConsistencyOutcome o = runConsistencyCheck(r, nullptr);
  setSuiteModuleForTests("vh_sound_output", QString());
  EXPECT_EQ(o.notChecked, QStringList({path("s/good.wav") + "   (the sound decoder cannot be loaded: The module "
                                                            "vh_sound_output.so is missing: " + module + ")"}));
  EXPECT_EQ(o.filesChecked, 1);
  EXPECT_EQ(o.failed, QStringList({path("s/cut.jpg")}));
}

// A file the walk cannot name, or a folder it cannot read, is not checked;
// the log says so instead of counting the tree as sound.
TEST_F(ConsistencyCheckTest, FilesAndFoldersTheWalkCannotReadAreNamedInTheLog) {
  writeFile("p/good.png", pictureBytes("PNG"));
  // A name whose bytes are no text in the file system's encoding.
  const QByteArray bad = QFile::encodeName(path("p")) + "/bad\xFF.png";
  {
    QFile f;
    ASSERT_TRUE(f.open(::fopen(bad.constData(), "w"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
  }
  ConsistencyRequest r;
  r.startFolder = path("p");
  r.templates = "*.png";
  const ConsistencyOutcome o = runConsistencyCheck(r, nullptr);
  EXPECT_EQ(o.filesChecked, 1);
  ASSERT_EQ(o.unreadable.size(), 1);
  EXPECT_TRUE(o.unreadable[0].endsWith("   (name)")) << qPrintable(o.unreadable[0]);
  const QString log = consistencyLog(path("p"), QDateTime::currentDateTime(), o);
  EXPECT_TRUE(log.contains("Not checked (could not be read):\r\n" + o.unreadable[0] + "\r\n")) << qPrintable(log);
  // A start folder that is a file.
  r.startFolder = path("p/good.png");
  const ConsistencyOutcome none = runConsistencyCheck(r, nullptr);
  EXPECT_EQ(none.filesChecked, 0);
  EXPECT_EQ(none.unreadable, QStringList({path("p/good.png") + "   (folder)"}));
}

// A name that is no text is named when it fits the templates as far as it
// can be read: a file the check would never have taken is no file it
// missed.  A folder of such a name always is, as its files went unchecked.
TEST_F(ConsistencyCheckTest, NamesThatAreNoTextAreNamedOnlyWhenTheyFitTheTemplates) {
  writeFile("u/good.png", pictureBytes("PNG"));
  const QByteArray folder = QFile::encodeName(path("u"));
  for (const QByteArray &name : {QByteArray("/bad\xFF.png"), QByteArray("/bad\xFE.txt")}) {
    QFile f;
    ASSERT_TRUE(f.open(::fopen(QByteArray(folder + name).constData(), "w"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
  }
  ASSERT_EQ(::mkdir(QByteArray(folder + "/dir\xFD").constData(), 0755), 0);
  ConsistencyRequest r;
  r.startFolder = path("u");
  r.templates = "*.png";
  const ConsistencyOutcome o = runConsistencyCheck(r, nullptr);
  EXPECT_EQ(o.filesChecked, 1);
  const QString listed = o.unreadable.join(QLatin1String(", "));
  EXPECT_EQ(o.unreadable.size(), 2) << qPrintable(listed);
  EXPECT_EQ(o.unreadable.filter(QStringLiteral(".png   (name)")).size(), 1) << qPrintable(listed);
  EXPECT_EQ(o.unreadable.filter(QStringLiteral("/dir")).size(), 1) << qPrintable(listed);
  EXPECT_TRUE(o.unreadable.filter(QStringLiteral(".txt")).isEmpty()) << qPrintable(listed);
}

// An ending the check leaves out leaves out a name that is no text as
// well: the check would never have taken that file.
TEST_F(ConsistencyCheckTest, ANameThatIsNoTextWithAnExcludedEndingIsNotNamed) {
  writeFile("x/good.png", pictureBytes("PNG"));
  const QByteArray folder = QFile::encodeName(path("x"));
  for (const QByteArray &name : {QByteArray("/bad\xFF_skip.png"), QByteArray("/bad\xFE.png")}) {
    QFile f;
    ASSERT_TRUE(f.open(::fopen(QByteArray(folder + name).constData(), "w"), QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
  }
  ConsistencyRequest r;
  r.startFolder = path("x");
  r.templates = "*.png";
  r.exclusionsOn = true;
  r.exclusions = {QStringLiteral("_SKIP.PNG")};
  const ConsistencyOutcome o = runConsistencyCheck(r, nullptr);
  EXPECT_EQ(o.filesChecked, 1);
  const QString listed = o.unreadable.join(QLatin1String(", "));
  ASSERT_EQ(o.unreadable.size(), 1) << qPrintable(listed);
  EXPECT_FALSE(o.unreadable[0].contains(QStringLiteral("_skip"))) << qPrintable(listed);
}

TEST_F(ConsistencyCheckTest, TheLogNamesFailuresTotalsAndAStop) {
  ConsistencyOutcome o;
  const QDateTime when(QDate(2024, 3, 5), QTime(9, 7));
  const QString empty = consistencyLog("/data", when, o);
  EXPECT_TRUE(empty.startsWith("\r\nResults of file consistency check:\r\n\r\nOutset directory: /data\r\n\r\nDate: "));
  EXPECT_TRUE(empty.contains("File total:   \t0\r\n\r\nFailed check: \t( no files failed consistency check )"))
      << qPrintable(empty);
  o.filesChecked = 1200;
  o.filesFailed = 1;
  o.failed = {"/data/a/x.wav"};
  o.stopped = true;
  const QString log = consistencyLog("/data", when, o);
  EXPECT_TRUE(log.contains("\r\n\r\nError checking file: \tx.wav\r\nCurrent directory:   \t/data/a")) << qPrintable(log);
  EXPECT_TRUE(log.contains("File total:   \t1,200")) << qPrintable(log);
  EXPECT_TRUE(log.endsWith("Consistency check was interrupted by user !\r\n"));
}

TEST_F(ConsistencyCheckTest, TemplatesWithoutSoundsOrPicturesAreRefused) {
  EXPECT_FALSE(templatesNameMedia("*.txt;*.rtf"));
  EXPECT_TRUE(templatesNameMedia("*.TXT;*.MP3"));
  EXPECT_TRUE(templatesNameMedia("*.gif"));
}

TEST(ConsistencyFileNumber, CountsInGroupsOfThousands) {
  struct Case {
    qint64 checked, failed;
    const char *shown;
  } cases[] = {{0, 0, "0  /  0"}, {7, 0, "7  /  0"}, {1234, 5, "1,234  /  5"}, {2500000, 1001, "2,500,000  /  1,001"}};
  for (const Case &c : cases) {
    ConsistencyOutcome o;
    o.filesChecked = c.checked;
    o.filesFailed = c.failed;
    EXPECT_EQ(consistencyFileNumber(o), c.shown);
  }
}

}  // namespace
}  // namespace vh::seeker
