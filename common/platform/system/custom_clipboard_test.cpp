#include "common/platform/system/custom_clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QObject>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace vh {
namespace {

QClipboard *clipboard() { return QGuiApplication::clipboard(); }

// Puts MIME data of the given formats on the real clipboard.
void putOnClipboard(const QList<std::pair<QString, QByteArray>> &formats) {
  auto *data = new QMimeData;
  for (const auto &[type, bytes] : formats) data->setData(type, bytes);
  clipboard()->setMimeData(data);
}

class CustomClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { clipboard()->clear(); }
  void TearDown() override { clipboard()->clear(); }
  QObject owner;
};

TEST_F(CustomClipboardTest, OpenWithoutOwnerStillRefusesEveryMemberThatNeedsTheOpenClipboard) {
  cCustomClipboard c;
  EXPECT_TRUE(c.ClipboardOpen(nullptr));
  QByteArray bytes;
  try {
    c.GetBinaryData(cf::Text, bytes);
    FAIL() << "no error raised";
  } catch (const ClipboardError &e) {
    EXPECT_EQ(e.number, 0x80040622u);
    EXPECT_TRUE(e.source.endsWith(".cCustomClipboard"));
    EXPECT_EQ(e.description, "Attempt to access the clipboard when clipboard not Open.");
  }
  EXPECT_THROW(c.ClearClipboard(), ClipboardError);
  EXPECT_THROW(c.SetTextData(cf::Text, "x"), ClipboardError);
  QStringList files;
  int count = 0;
  EXPECT_THROW(c.GetFileList(files, count), ClipboardError);
  EXPECT_THROW(c.SetFileList({"/a"}), ClipboardError);
  c.ClipboardClose();
  // Closed: the same error.
  EXPECT_THROW(c.GetClipboardMemoryHandle(cf::Text), ClipboardError);
}

TEST_F(CustomClipboardTest, AnotherHolderKeepsTheClipboardAndTheListingEmpty) {
  putOnClipboard({{"text/plain", "abc"}});
  QObject other;
  cCustomClipboard holding;
  ASSERT_TRUE(holding.ClipboardOpen(&other));
  cCustomClipboard c;
  EXPECT_FALSE(c.ClipboardOpen(&owner));
  EXPECT_EQ(c.GetCurrentFormats(&owner), 0);
  EXPECT_FALSE(c.HasCurrentFormat(cf::Text));
  EXPECT_THROW(c.GetCurrentFormatID(1), ClipboardError);
  EXPECT_TRUE(holding.isOpen());  // the other one's hold is not broken
  holding.ClipboardClose();
  EXPECT_EQ(c.GetCurrentFormats(&owner), 3);
}

TEST_F(CustomClipboardTest, ListingClosesAnObjectThatWasOpen) {
  putOnClipboard({{"text/plain", "abc"}, {"text/rtf", "{\\rtf1 abc}"}, {"text/html", "<b>abc</b>"}});
  cCustomClipboard c;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  ASSERT_EQ(c.GetCurrentFormats(&owner), 5);
  EXPECT_FALSE(c.isOpen());
  const int rtf = c.AddFormat(kRtfFormatName);
  EXPECT_GT(rtf, kFirstRegisteredFormat);
  EXPECT_EQ(c.GetCurrentFormatID(1), cf::Text);
  EXPECT_EQ(c.GetCurrentFormatName(1), "Text");
  EXPECT_EQ(c.GetCurrentFormatName(2), "Text (OEM)");
  EXPECT_EQ(c.GetCurrentFormatName(3), "Text (Unicode)");
  EXPECT_EQ(c.GetCurrentFormatID(4), rtf);
  EXPECT_EQ(c.GetCurrentFormatName(4), "Rich Text Format");
  EXPECT_EQ(c.GetCurrentFormatName(5), "text/html");
  EXPECT_TRUE(c.HasCurrentFormat(rtf));
  EXPECT_FALSE(c.HasCurrentFormat(cf::HDrop));
  EXPECT_THROW(c.GetCurrentFormatName(6), ClipboardError);
  EXPECT_THROW(c.GetCurrentFormatID(0), ClipboardError);
  EXPECT_EQ(c.FormatIDForName(&owner, "Rich Text Format"), rtf);
  EXPECT_EQ(c.FormatIDForName(&owner, "rich text format"), 0);  // names compare exactly
  EXPECT_TRUE(c.IsDataAvailableForFormatName(&owner, "text/html"));
  EXPECT_FALSE(c.IsDataAvailableForFormatName(&owner, "Nothing of the kind"));
  EXPECT_EQ(c.FormatCount(), 5);
}

TEST_F(CustomClipboardTest, FormatNamesOfTheStandardAndRegisteredFormats) {
  cCustomClipboard c;
  EXPECT_EQ(c.FormatName(6), "Tagged Image File Format (TIFF) Picture");
  EXPECT_EQ(c.FormatName(15), "File List");
  EXPECT_EQ(c.FormatName(16), "");
  EXPECT_EQ(c.FormatName(17), "");
  EXPECT_EQ(c.FormatName(0), "");
  EXPECT_EQ(c.FormatName(18), "");
  EXPECT_EQ(c.FormatName(0xFFFF), "");  // never registered
  const int id = c.AddFormat("Snipwatch test format");
  EXPECT_GT(id, kFirstRegisteredFormat);
  EXPECT_EQ(c.AddFormat("Snipwatch test format"), id);
  EXPECT_EQ(c.AddFormat("SNIPWATCH TEST FORMAT"), id);  // names are one whatever their case
  EXPECT_EQ(c.FormatName(id), "Snipwatch test format");
  EXPECT_EQ(c.AddFormat(""), 0);  // the registration fails
}

TEST_F(CustomClipboardTest, TextGoesOutAsUtf8WithTheClosingZeroOfATextBlock) {
  QSignalSpy changes(clipboard(), &QClipboard::dataChanged);
  cCustomClipboard c;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  c.ClearClipboard();
  EXPECT_FALSE(c.SetTextData(cf::Text, ""));
  ASSERT_TRUE(c.SetTextData(cf::Text, "abc"));
  QByteArray bytes;
  ASSERT_TRUE(c.GetBinaryData(cf::Text, bytes));
  EXPECT_EQ(bytes, QByteArray("abc\0", 4));
  EXPECT_EQ(changes.count(), 0);  // other programs see it when the clipboard is closed
  c.ClipboardClose();
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(clipboard()->text(), "abc");  // the zero byte stays out of the text

  // Characters outside Windows-1252 are kept.
  const QString wide = QString::fromUtf8("Ελληνικά – 𝄞 ✓");
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  c.ClearClipboard();
  ASSERT_TRUE(c.SetTextData(cf::UnicodeText, wide));
  c.ClipboardClose();
  EXPECT_EQ(clipboard()->text(), wide);
  QString back;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  ASSERT_TRUE(c.GetTextData(cf::OemText, back));  // through the bytes: the closing zero comes along
  EXPECT_EQ(back, wide + QChar(0));
  ASSERT_TRUE(c.GetTextData(cf::Text, back));
  EXPECT_EQ(back, wide);
  EXPECT_TRUE(c.isOpen());  // reading the plain text left the hold as it was
}

TEST_F(CustomClipboardTest, WritingWithoutClearingKeepsTheOtherFormats) {
  putOnClipboard({{"text/html", "<i>x</i>"}});
  cCustomClipboard c;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  ASSERT_TRUE(c.SetTextData(cf::Text, "x"));
  c.ClipboardClose();
  EXPECT_EQ(clipboard()->mimeData()->data("text/html"), "<i>x</i>");
  EXPECT_EQ(clipboard()->text(), "x");
  // Cleared and nothing written: the clipboard is empty.
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  c.ClearClipboard();
  c.ClipboardClose();
  const QMimeData *left = clipboard()->mimeData();
  EXPECT_TRUE(!left || left->formats().isEmpty());
}

TEST_F(CustomClipboardTest, AFileListIsAListOfFileUrlsReadBackWithWholeNames) {
  const QString longName = "/tmp/" + QString(300, QLatin1Char('n')) + ".txt";
  const QStringList names{"/tmp/a b.txt", longName, QString::fromUtf8("/tmp/ü/ß.rtf")};
  cCustomClipboard c;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  c.ClearClipboard();
  ASSERT_TRUE(c.SetFileList(names));
  c.ClipboardClose();
  const QByteArray list = clipboard()->mimeData()->data("text/uri-list");
  EXPECT_TRUE(list.startsWith("file:///tmp/a%20b.txt\r\n")) << list.constData();

  QStringList files{"old"};
  int count = -1;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  ASSERT_TRUE(c.GetFileList(files, count));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(files, names);
  QByteArray bytes;
  ASSERT_TRUE(c.GetBinaryData(cf::HDrop, bytes));
  EXPECT_EQ(bytes, list);
  c.ClipboardClose();
}

TEST_F(CustomClipboardTest, WithoutAFileListNothingIsReadAndNothingChanges) {
  struct Case {
    const char *what;
    QList<std::pair<QString, QByteArray>> formats;
  };
  const Case cases[] = {
      {"nothing", {}},
      {"text", {{"text/plain", "/tmp/a.txt"}}},
      {"web addresses only", {{"text/uri-list", "https://example.org/a\r\nmailto:x@y.z\r\n"}}},
      {"comments and junk", {{"text/uri-list", QByteArray("# c\r\n\x01\xff\r\n\r\nfile://\r\n", 18)}}},
      {"empty list", {{"text/uri-list", ""}}},
  };
  for (const Case &k : cases) {
    putOnClipboard(k.formats);
    cCustomClipboard c;
    ASSERT_TRUE(c.ClipboardOpen(&owner));
    QStringList files{"kept"};
    int count = 7;
    EXPECT_FALSE(c.GetFileList(files, count)) << k.what;
    EXPECT_EQ(files, QStringList{"kept"}) << k.what;
    EXPECT_EQ(count, 7) << k.what;
    QByteArray bytes("x");
    EXPECT_FALSE(c.GetBinaryData(cf::HDrop, bytes)) << k.what;
    EXPECT_TRUE(bytes.isEmpty()) << k.what;
    EXPECT_FALSE(c.IsDataAvailableForFormat(cf::HDrop)) << k.what;
  }
}

TEST_F(CustomClipboardTest, RichTextIsReadUnderEitherMimeType) {
  cCustomClipboard c;
  const int rtf = c.AddFormat(kRtfFormatName);
  for (const char *type : {"text/rtf", "application/rtf"}) {
    putOnClipboard({{type, "{\\rtf1 x}"}});
    ASSERT_TRUE(c.ClipboardOpen(&owner));
    QByteArray bytes;
    EXPECT_TRUE(c.GetBinaryData(rtf, bytes)) << type;
    EXPECT_EQ(bytes, "{\\rtf1 x}") << type;
    EXPECT_FALSE(c.IsDataAvailableForFormat(cf::Text)) << type;
    c.ClipboardClose();
  }
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  ASSERT_TRUE(c.SetBinaryData(rtf, "{\\rtf1 y}"));
  c.ClipboardClose();
  EXPECT_EQ(clipboard()->mimeData()->data("text/rtf"), "{\\rtf1 y}");
  EXPECT_FALSE(clipboard()->mimeData()->hasFormat("application/rtf"));
}

TEST_F(CustomClipboardTest, ImagesGoInAndOutAsPng) {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::red);
  clipboard()->setImage(image);
  cCustomClipboard c;
  ASSERT_EQ(c.GetCurrentFormats(&owner), 3);
  EXPECT_EQ(c.GetCurrentFormatName(1), "Bitmap Picture");
  EXPECT_EQ(c.GetCurrentFormatName(2), "DIB Bitmap Picture");
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  QByteArray png;
  ASSERT_TRUE(c.GetBinaryData(cf::Dib, png));
  EXPECT_EQ(QImage::fromData(png).size(), QSize(7, 5));
  EXPECT_FALSE(c.SetBinaryData(cf::Bitmap, "not an image"));
  c.ClearClipboard();
  ASSERT_TRUE(c.SetBinaryData(cf::Bitmap, png));
  c.ClipboardClose();
  EXPECT_EQ(clipboard()->image().size(), QSize(7, 5));
}

TEST_F(CustomClipboardTest, AbsentFormatsAndEmptyWritesAreRefused) {
  cCustomClipboard c;
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  QByteArray bytes("old");
  EXPECT_FALSE(c.GetBinaryData(cf::Text, bytes));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_FALSE(c.GetBinaryData(cf::Wave, bytes));  // a number that stands for nothing here
  EXPECT_FALSE(c.SetBinaryData(cf::Wave, "x"));
  EXPECT_THROW(c.SetBinaryData(cf::Text, QByteArray()), ClipboardError);
  QString text("old");
  EXPECT_TRUE(c.GetTextData(cf::Text, text));  // the plain text of an empty clipboard is empty
  EXPECT_EQ(text, "");
  EXPECT_FALSE(c.GetTextData(c.AddFormat("text/html"), text));
  c.ClipboardClose();
}

TEST_F(CustomClipboardTest, RegisteredFormatsCarryTheirOwnMimeType) {
  cCustomClipboard c;
  const int custom = c.AddFormat("Snipwatch private");
  EXPECT_EQ(mimeTypeOfFormat(custom), "application/x-qt-windows-mime;value=\"Snipwatch private\"");
  EXPECT_EQ(mimeTypeOfFormat(c.AddFormat("text/html")), "text/html");
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  c.ClearClipboard();
  ASSERT_TRUE(c.SetTextData(custom, "ä"));
  c.ClipboardClose();
  ASSERT_EQ(c.GetCurrentFormats(&owner), 1);
  EXPECT_EQ(c.GetCurrentFormatID(1), custom);
  EXPECT_EQ(c.GetCurrentFormatName(1), "Snipwatch private");
  ASSERT_TRUE(c.ClipboardOpen(&owner));
  QString back;
  ASSERT_TRUE(c.GetTextData(custom, back));
  EXPECT_EQ(back, QString::fromUtf8("ä") + QChar(0));
  c.ClipboardClose();
}

TEST(ClipboardKinds, TextBesideItsOwnFileListIsNoText) {
  struct Case {
    const char *what;
    QList<std::pair<QString, QByteArray>> formats;
    bool rtf, text, image, files;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, false, false},
      {"plain text", {{"text/plain", "hello"}}, false, true, false, false},
      {"rich text beside plain", {{"text/rtf", "{\\rtf1 a}"}, {"text/plain", "a"}}, true, true, false, false},
      {"files as paths",
       {{"text/uri-list", "file:///tmp/a.txt\r\nfile:///tmp/b%20c.txt\r\n"},
        {"text/plain", "/tmp/a.txt\n/tmp/b c.txt\n"}},
       false, false, false, true},
      {"files as urls",
       {{"text/uri-list", "file:///tmp/a.txt\r\n"}, {"text/plain", "file:///tmp/a.txt"}},
       false, false, false, true},
      {"text that says more than the files",
       {{"text/uri-list", "file:///tmp/a.txt\r\n"}, {"text/plain", "/tmp/a.txt and more"}},
       false, true, false, true},
      {"web link with its text", {{"text/uri-list", "https://x.org/\r\n"}, {"text/plain", "https://x.org/"}},
       false, true, false, false},
      {"picture", {{"image/png", "\x89PNG"}}, false, false, true, false},
  };
  for (const Case &c : cases) {
    QMimeData data;
    for (const auto &[type, bytes] : c.formats) data.setData(type, bytes);
    const ClipboardKinds k = clipboardKinds(&data);
    EXPECT_EQ(k.rtf, c.rtf) << c.what;
    EXPECT_EQ(k.text, c.text) << c.what;
    EXPECT_EQ(k.image, c.image) << c.what;
    EXPECT_EQ(k.fileList, c.files) << c.what;
  }
  EXPECT_FALSE(clipboardKinds(nullptr).any());
}

}  // namespace
}  // namespace vh
