// VH_Pagewright's calculator, picture window, file information, clipboard
// viewer and quick help, each opened from the program's own command or key.

#include <QBuffer>
#include <functional>
#include <QImageWriter>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "html_editor/document/test_pagewright.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/system/units.h"
#include "common/platform/system/not_a_file.h"
#include <sys/stat.h>
#include "common/text_windows/clipboard_viewer.h"
#include "common/file_dialogs/file_pick.h"
#include "common/viewer_dialogs/open_with.h"
#include <QMimeData>
#include <QTextBlock>
#include "common/format_dialogs/name_size_window.h"
#include "html_editor/document/format_windows.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/calculator_window.h"
#include "html_editor/frame/picture_window.h"
#include "html_editor/frame/pagewright_settings.h"
#include "html_editor/frame/quick_help.h"
#include <QPlainTextEdit>

namespace vh::pagewright::test {
namespace {

class PagewrightViewersTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
  }
  void TearDown() override {
    frmCalculator::setRunner({});
    frmViewImage::setRunner({});
    frmImage::setRunner({});
    frmTxtInfo::setRunner({});
    frmOpenFileWith::setRunner({});
    setProgramStarter({});
    ClipboardViewerWindow::setRunner({});
    setTextWindowPicker({});
    frmContextHelp::setRunner({});
    frmAnchor::setRunner({});
    frmHR::setRunner({});
    frmIndent::setRunner({});
    frmNameSize::setRunner({});
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  // The program's own help file, as shipped, put beside the program.
  QuickHelpTopics shippedQuickHelp() {
    QFile shipped(QStringLiteral(VH_PROJECT_DIR "/html_editor/NET_QHLP.TXT"));
    if (!shipped.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = shipped.readAll();
    writeFile(QStringLiteral("NET_QHLP.TXT"), bytes);
    return parseQuickHelp(bytes);
  }
  QString picture(const QString &name, const char *format, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    QDir(folder()).mkpath(QStringLiteral("pics"));
    const QString file = path(QStringLiteral("pics/") + name);
    EXPECT_TRUE(image.save(file, format));
    return file;
  }
  // The picture window from Space in the list of "&Insert image into text".
  void viewFromPictureTool(const QString &name) {
    G().settings.setValue(90, path(QStringLiteral("pics")));
    frmImage::setRunner([name](frmImage &w) {
      auto *files = w.findChild<QListWidget *>(QStringLiteral("filFileName"));
      files->setCurrentItem(files->findItems(name, Qt::MatchExactly).value(0));
      ASSERT_TRUE(files->currentItem()) << name.toStdString();
      QTest::keyClick(files, Qt::Key_Space);
      w.cmdCancel->click();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Picture")));
  }
  // The area a picture gets in the picture window, from a small one shown.
  QSize pictureWindowPort() {
    QSize port;
    frmViewImage::setRunner([&](frmViewImage &w) {
      w.show();
      QApplication::processEvents();
      port = w.imgPicture->viewport()->size();
    });
    picture(QStringLiteral("probe.jpg"), "JPEG", 10, 10);
    viewFromPictureTool(QStringLiteral("probe.jpg"));
    return port;
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  static void press(frmCalculator &w, const QString &keys) {
    for (const QChar k : keys) {
      QPushButton *b = nullptr;
      if (k.isDigit()) b = w.Number[k.digitValue()];
      else if (k == u'.') b = w.Decimal;
      else if (k == u'%') b = w.Percent;
      else if (k == u'C') b = w.Cancel;
      else if (k == u'E') b = w.CancelEntry;
      else
        for (QPushButton *op : w.Operator)
          if (op->text() == QString(k)) b = op;
      ASSERT_TRUE(b) << QString(k).toStdString();
      b->click();
    }
  }
};

TEST_F(PagewrightViewersTest, TheCalculatorFromShiftF3PutsItsResultIntoTheSourceOnEnter) {
  type(QStringLiteral("Sum: "));
  QString shown;
  frmCalculator::setRunner([&](frmCalculator &w) {
    press(w, QStringLiteral("12+3="));
    shown = w.Readout->text();
    QTest::keyClick(&w, Qt::Key_Return);
  });
  key(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(shown, QStringLiteral("15.00"));
  EXPECT_EQ(box()->text(), QStringLiteral("Sum: 15.00"));
  EXPECT_TRUE(box()->dataChanged());
}

// Shift+F3 in the text pad: the result goes into the pad, where the user
// sees it, and the hidden source stays as it was.
TEST_F(PagewrightViewersTest, TheCalculatorFromTheTextPadPutsItsResultIntoThePad) {
  type(QStringLiteral("<p>"));
  box()->setDataChanged(false);
  active()->TabV_E->setCurrentIndex(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  frmCalculator::setRunner([&](frmCalculator &w) {
    press(w, QStringLiteral("6x7="));
    w.cmdCopy->click();
  });
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F3, Qt::ShiftModifier);
  QApplication::sendEvent(active()->TxtPad->editor(), &press);
  EXPECT_EQ(active()->TxtPad->text(), QStringLiteral("42.00"));
  EXPECT_TRUE(active()->TxtPad->dataChanged());
  EXPECT_EQ(box()->text(), QStringLiteral("<p>"));
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightViewersTest, TheCalculatorWarnsOfADivisionByZeroAndEscLeavesTheTextAlone) {
  frmCalculator::setRunner([&](frmCalculator &w) {
    press(w, QStringLiteral("1/0="));
    EXPECT_EQ(w.Readout->text(), QStringLiteral("1.00"));
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.result(), int(QDialog::Rejected));
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Calculator")));
  EXPECT_EQ(lastMessage(), QStringLiteral("Illegal division by zero"));
  EXPECT_EQ(box()->text(), QString());
}

TEST_F(PagewrightViewersTest, TheCalculatorsCopyButtonReplacesTheSelection) {
  type(QStringLiteral("a XX b"));
  box()->setSelStart(2);
  box()->setSelLength(2);
  frmCalculator::setRunner([&](frmCalculator &w) {
    press(w, QStringLiteral("200x5%="));
    w.cmdCopy->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuWindow_Calculator")));
  EXPECT_EQ(box()->text(), QStringLiteral("a 10.00 b"));
}

TEST_F(PagewrightViewersTest, TheCalculatorShowsAndCopiesTheLocalesDecimalSeparator) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QStringList shown;
  frmCalculator::setRunner([&](frmCalculator &w) {
    shown << w.Readout->text();
    press(w, QStringLiteral("-5"));
    shown << w.Readout->text();
    press(w, QStringLiteral("C1/4="));
    shown << w.Readout->text();
    QTest::keyClick(&w, Qt::Key_Enter);
  });
  key(Qt::Key_F3, Qt::ShiftModifier);
  QLocale::setDefault(before);
  EXPECT_EQ(shown, (QStringList{QStringLiteral("0,"), QStringLiteral("-5,"), QStringLiteral(",25")}));
  EXPECT_EQ(box()->text(), QStringLiteral(",25"));
}

TEST_F(PagewrightViewersTest, ThePictureWindowFitsStretchesScrollsAndCopiesAnyPicture) {
  // A PNG under a wrong ending is shown and copied all the same.
  picture(QStringLiteral("wide.bmp"), "PNG", 3000, 2000);
  struct Seen {
    frmViewImage::Look look;
    bool scroll;
    QSize drawn, port;
  };
  QList<Seen> seen;
  QString caption;
  bool closedByCtrlKey = true, closedByLetter = false;
  frmViewImage::setRunner([&](frmViewImage &w) {
    w.show();
    QApplication::processEvents();
    caption = w.windowTitle();
    const auto note = [&] {
      seen << Seen{w.look(), w.scrollMode(), w.imgPicture->drawnSize(), w.imgPicture->viewport()->size()};
    };
    note();                                 // fitted
    QTest::keyClick(&w, Qt::Key_F12);       // its own size
    note();
    QTest::keyClick(&w, Qt::Key_F12);       // stretched
    note();
    QTest::keyClick(&w, Qt::Key_F8);        // scrolled at its own size
    note();
    QTest::keyClick(&w, Qt::Key_F8);        // fitted again
    note();
    QTest::keyClick(&w, Qt::Key_F4);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    closedByCtrlKey = !w.isVisible();
    QTest::keyClick(&w, Qt::Key_A);
    closedByLetter = !w.isVisible();
  });
  viewFromPictureTool(QStringLiteral("wide.bmp"));
  EXPECT_EQ(caption, QStringLiteral("File: ") + path(QStringLiteral("pics/wide.bmp")) +
                         QStringLiteral("  ( F12 = Stretch Image;  F8 = Toggle window fit;  F4 = Copy to clipboard )"));
  ASSERT_EQ(seen.size(), 5);
  // Fitted whole, its shape kept.
  EXPECT_EQ(seen[0].look, frmViewImage::Look::Fitted);
  EXPECT_TRUE(seen[0].drawn.width() <= seen[0].port.width() && seen[0].drawn.height() <= seen[0].port.height());
  EXPECT_TRUE(seen[0].drawn.width() == seen[0].port.width() || seen[0].drawn.height() == seen[0].port.height());
  EXPECT_NEAR(double(seen[0].drawn.width()) / seen[0].drawn.height(), 1.5, 0.02);
  EXPECT_EQ(seen[1].drawn, QSize(3000, 2000));
  EXPECT_EQ(seen[2].look, frmViewImage::Look::Stretched);
  EXPECT_EQ(seen[2].drawn, seen[2].port);
  EXPECT_TRUE(seen[3].scroll);
  EXPECT_EQ(seen[3].drawn, QSize(3000, 2000));
  EXPECT_FALSE(seen[4].scroll);
  EXPECT_EQ(seen[4].look, frmViewImage::Look::Fitted);
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(3000, 2000));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Image deposited in clipboard.")));
  EXPECT_FALSE(closedByCtrlKey);
  EXPECT_TRUE(closedByLetter);
}

TEST_F(PagewrightViewersTest, TheFitMenuShowsTheScrollBarsExactlyInScrollMode) {
  picture(QStringLiteral("small.bmp"), "BMP", 40, 30);
  QList<std::pair<bool, bool>> bars;
  frmViewImage::setRunner([&](frmViewImage &w) {
    w.show();
    QApplication::processEvents();
    const auto note = [&] {
      QApplication::processEvents();
      bars << std::pair{w.imgPicture->horizontalScrollBar()->isVisible(), w.imgPicture->verticalScrollBar()->isVisible()};
    };
    note();
    w.mnuFitToWindow->trigger();  // scroll mode, though the picture fits
    note();
    w.mnuFitToWindow->trigger();
    note();
    w.mnuExit->trigger();
  });
  viewFromPictureTool(QStringLiteral("small.bmp"));
  EXPECT_EQ(bars, (QList<std::pair<bool, bool>>{{false, false}, {true, true}, {false, false}}));
}

TEST_F(PagewrightViewersTest, ThePictureWindowCopiesAJpegOfAnyEndingAndFitsOneOverByTheSameAmountBothWays) {
  const QSize port = pictureWindowPort();
  ASSERT_FALSE(port.isEmpty());
  // Larger than the window by 500 pixels each way.
  picture(QStringLiteral("photo.jpeg"), "JPEG", port.width() + 500, port.height() + 500);
  QSize drawn;
  frmViewImage::setRunner([&](frmViewImage &w) {
    w.show();
    QApplication::processEvents();
    drawn = w.imgPicture->drawnSize();
    QTest::keyClick(&w, Qt::Key_F4);
    w.mnuExit->trigger();
  });
  QApplication::clipboard()->clear();
  viewFromPictureTool(QStringLiteral("photo.jpeg"));
  EXPECT_TRUE(drawn.width() <= port.width() && drawn.height() <= port.height()) << drawn.width() << "x" << drawn.height();
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(port.width() + 500, port.height() + 500));
}

// A photo well larger than the window shows what the reduced decode gives.
TEST_F(PagewrightViewersTest, ALargePhotoFromThePictureToolShowsThePictureDecodedInOneGo) {
  const QSize port = pictureWindowPort();
  ASSERT_FALSE(port.isEmpty());
  QImage busy(port.width() * 3 / 2 + 7, port.height() * 3 / 2 + 5, QImage::Format_RGB32);
  for (int y = 0; y < busy.height(); ++y)
    for (int x = 0; x < busy.width(); ++x) busy.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 5 + x / 3) % 256, (x ^ y) % 256));
  QDir(folder()).mkpath(QStringLiteral("pics"));
  const QString file = path(QStringLiteral("pics/photo.jpg"));
  ASSERT_TRUE(busy.save(file, "JPEG", 90));
  QImage shown;
  QSize drawn;
  frmViewImage::setRunner([&](frmViewImage &w) {
    w.show();
    QApplication::processEvents();
    drawn = w.imgPicture->drawnSize();
    shown = w.imgPicture->shownPicture();
    w.mnuExit->trigger();
  });
  viewFromPictureTool(QStringLiteral("photo.jpg"));
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), drawn);
  const std::optional<QImage> one = decodeJpegReduced(file, drawn);
  ASSERT_TRUE(one);
  EXPECT_TRUE(shown == *one);
}

TEST_F(PagewrightViewersTest, APictureFileThatCannotBeReadIsNamedWithTheReason) {
  bool opened = false;
  frmViewImage::setRunner([&](frmViewImage &) { opened = true; });
  const QString good = picture(QStringLiteral("cut.jpg"), "JPEG", 400, 300);
  QFile file(good);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.resize(20);
  file.close();
  writeFile(QStringLiteral("pics/text.gif"), "no picture at all");
  // A PNG whose header claims 40,000 x 40,000 pixels.
  {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(1, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    const auto be32 = [](quint32 v) {
      const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
      return QByteArray(bytes, 4);
    };
    png.replace(16, 8, QByteArray(be32(40000) + be32(40000)));
    // The header chunk's checksum over its type and data, bytes 12 to 28.
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
      crc ^= quint8(png[i]);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    png.replace(29, 4, be32(crc ^ 0xFFFFFFFFu));
    writeFile(QStringLiteral("pics/huge.gif"), png);
  }
  for (const char *name : {"cut.jpg", "text.gif", "huge.gif"}) {
    prompts().clear();
    viewFromPictureTool(QLatin1String(name));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Error loading picture ") + path(QStringLiteral("pics/")) +
                                         QLatin1String(name)))
        << qPrintable(lastMessage());
  }
  EXPECT_FALSE(opened);
}

// A progressive JPEG whose header reads but whose second scan asks for
// coefficients no scan can hold: the decoder gives up only after the
// header, where the window decodes the picture at the size it shows.
TEST_F(PagewrightViewersTest, AJpegTheDecoderRefusesAfterItsHeaderIsNamedAndNoEmptyWindowOpens) {
  bool opened = false;
  frmViewImage::setRunner([&](frmViewImage &) { opened = true; });
  QDir(folder()).mkpath(QStringLiteral("pics"));
  QImage image(3000, 2200, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(image));
  }
  const qsizetype firstScan = bytes.indexOf("\xff\xda"), secondScan = bytes.indexOf("\xff\xda", firstScan + 2);
  ASSERT_GT(secondScan, 0);
  // After the marker: length (2), component count (1), two bytes a component,
  // then the first and last coefficient: the first made larger than the last.
  const int components = quint8(bytes[secondScan + 4]);
  bytes[secondScan + 5 + 2 * components] = char(60);
  bytes[secondScan + 6 + 2 * components] = char(2);
  writeFile(QStringLiteral("pics/refused.jpg"), bytes);
  viewFromPictureTool(QStringLiteral("refused.jpg"));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Error loading picture ") + path(QStringLiteral("pics/refused.jpg"))))
      << qPrintable(lastMessage());
  EXPECT_FALSE(opened);
}

TEST_F(PagewrightViewersTest, APictureCutShortAfterAWholeHeaderIsNamedAndNoEmptyWindowOpens) {
  bool opened = false;
  frmViewImage::setRunner([&](frmViewImage &) { opened = true; });
  // Busy pixels, so that the compressed data is long and a cut falls in it.
  const auto cutPicture = [this](const QString &name, const char *format, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) image.setPixel(x, y, (quint32(x) * 2654435761u) ^ (quint32(y) * 40503u));
    QDir(folder()).mkpath(QStringLiteral("pics"));
    const QString file = path(QStringLiteral("pics/") + name);
    EXPECT_TRUE(image.save(file, format));
    QFile cut(file);
    EXPECT_TRUE(cut.open(QIODevice::ReadWrite));
    cut.resize(cut.size() * 3 / 5);
  };
  // PNG data under the endings the picture list shows.
  cutPicture(QStringLiteral("small.gif"), "PNG", 200, 150);   // shown at its own size
  cutPicture(QStringLiteral("large.bmp"), "PNG", 3000, 2200);  // fitted to the window
  for (const char *name : {"small.gif", "large.bmp"}) {
    prompts().clear();
    viewFromPictureTool(QLatin1String(name));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Error loading picture ") + path(QStringLiteral("pics/")) +
                                         QLatin1String(name)))
        << name << ": " << qPrintable(lastMessage());
  }
  EXPECT_FALSE(opened);
}

// A listed picture replaced by a named pipe waits for a writer that never
// comes, and one replaced by a link to the zero device never ends: the
// window names them instead of reading.
TEST_F(PagewrightViewersTest, AListedPictureThatHasBecomeAPipeOrADeviceIsNamedNotRead) {
  bool opened = false;
  frmViewImage::setRunner([&](frmViewImage &) { opened = true; });
  const auto becomes = [this](const QString &name, const std::function<void(const QString &)> &replace) {
    const QString file = picture(name, "PNG", 20, 20);
    G().settings.setValue(90, path(QStringLiteral("pics")));
    frmImage::setRunner([&](frmImage &w) {
      auto *files = w.findChild<QListWidget *>(QStringLiteral("filFileName"));
      files->setCurrentItem(files->findItems(name, Qt::MatchExactly).value(0));
      ASSERT_TRUE(files->currentItem()) << name.toStdString();
      ASSERT_TRUE(QFile::remove(file));
      replace(file);
      QTest::keyClick(files, Qt::Key_Space);
      w.cmdCancel->click();
    });
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuInsert_Picture")));
    EXPECT_TRUE(lastMessage().contains(notAFileReason())) << qPrintable(name + QStringLiteral(": ") + lastMessage());
    EXPECT_TRUE(lastMessage().contains(file)) << qPrintable(lastMessage());
  };
  becomes(QStringLiteral("pipe.gif"), [](const QString &file) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  });
  becomes(QStringLiteral("zero.bmp"), [](const QString &file) {
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), file));
  });
  EXPECT_FALSE(opened);
}

TEST_F(PagewrightViewersTest, TheFileInformationFromShiftF9ClipsAndOpensTheFileWithTheChosenProgramAsOneArgument) {
  QDir().mkpath(path(QStringLiteral("my site")));
  const QString page = writeFile(QStringLiteral("my site/a page.htm"), "<p>12345</p>");
  G().FileToOpen = page;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &) {
    Host::current().setValue(QStringLiteral("OpenWithCommand"), QStringLiteral("/opt/viewer"));
    Host::current().DialogResult = 1;
  });
  QStringList captions;
  QString clip;
  bool closedByEnterInName = false;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    w.show();
    for (QLabel *l : w.captionLabels) captions << l->text();
    ASSERT_TRUE(w.cmdClip);
    w.cmdClip->click();
    clip = QApplication::clipboard()->text();
    w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
    QTest::keyClick(w.Text1, Qt::Key_Return);
    closedByEnterInName = w.result() == QDialog::Accepted;
  });
  key(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_EQ(captions, QStringList({QStringLiteral("Name"), QStringLiteral("Archived"), QStringLiteral("Size"),
                                   QStringLiteral("Items"), QStringLiteral("Default Dir."), QStringLiteral("Time"),
                                   QStringLiteral("Date")}));
  EXPECT_TRUE(clip.startsWith(QStringLiteral("File: a page.htm\r\nPath: "))) << qPrintable(clip);
  EXPECT_TRUE(clip.contains(QStringLiteral("\r\n\r\nSize: 12\r\nAltered: "))) << qPrintable(clip);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("/opt/viewer"));
  ASSERT_EQ(started[0].arguments.size(), 1);
  EXPECT_EQ(QFileInfo(started[0].arguments[0]).canonicalFilePath(), QFileInfo(page).canonicalFilePath());
  EXPECT_TRUE(closedByEnterInName);

  // A text never saved has no file: nothing starts, and "&Clip" tells so.
  started.clear();
  active()->setCaption(QStringLiteral("Untitled_1.htm"));
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    w.show();
    w.cmdClip->click();
    clip = QApplication::clipboard()->text();
    w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
  });
  key(Qt::Key_F9, Qt::ShiftModifier);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(clip.contains(QStringLiteral("Altered: (not yet saved!)"))) << qPrintable(clip);
}

static void putRichText() {
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), QByteArray("{\\rtf1\\ansi {\\b Bold} text\\par}"));
  data->setText(QStringLiteral("Bold text"));
  QApplication::clipboard()->setMimeData(data);
}

TEST_F(PagewrightViewersTest, TheClipboardViewerFromCtrlAltVRetrievesPlainTextIntoTheSourceAndFormattingIntoThePad) {
  putRichText();
  QString caption, shown;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    w.show();
    caption = w.windowTitle();
    shown = w.TXTextControl1->text();
    EXPECT_FALSE(w.cmdBasicRTF->isVisible());
    // Nor the label of the view the toggle would choose.
    EXPECT_FALSE(w.Label1->isVisible());
    EXPECT_EQ(w.cmdSaveContents->toolTip(), QStringLiteral("Save contents to disk"));
    EXPECT_EQ(w.minimumSize(), QSize(twipsToPixels(4500), twipsToPixels(3000)));
    w.cmdRetrieve->click();
  });
  key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(caption, QStringLiteral("Contents of Windows clipboard"));
  EXPECT_TRUE(shown.contains(QStringLiteral("Bold text"))) << qPrintable(shown);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("Bold text"))) << qPrintable(box()->text());
  EXPECT_FALSE(box()->text().contains(QStringLiteral("rtf")));
  EXPECT_EQ(Host::current().DialogResult, 1);
  // Its place goes into lines 134 to 137.
  EXPECT_GT(G().settings.number(line::ViewAndPasteWidth), 0);
  EXPECT_GT(G().settings.number(line::ViewAndPasteHeight), 0);

  active()->selectTab(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) { w.mnuRetrieve->trigger(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  const QTextBlock first = active()->TxtPad->document()->firstBlock();
  ASSERT_TRUE(first.text().startsWith(QStringLiteral("Bold"))) << qPrintable(first.text());
  EXPECT_EQ(first.begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
}

TEST_F(PagewrightViewersTest, TheClipboardViewerShowsWhenThereIsNoTextAndHandsTheGraphicalEditorItsTextAlone) {
  QImage picture(20, 20, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QApplication::clipboard()->setImage(picture);
  QString shown;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    shown = w.TXTextControl1->text();
    w.cmdRetrieve->click();
    w.cmdExit->click();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(shown.contains(QStringLiteral("( Windows clipboard does not contain text )"))) << qPrintable(shown);
  EXPECT_EQ(box()->text(), QString());

  // While the graphical editor is open the text goes to it, never into the document.
  putRichText();
  G().GraphicalEditOpen = 1;
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) { w.cmdRetrieve->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  G().GraphicalEditOpen = 0;
  EXPECT_TRUE(G().GraphicalEditPaste.startsWith(QStringLiteral("Bold text")));
  EXPECT_EQ(box()->text(), QString());
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightViewersTest, AClipboardTextTooLargeToShowIsNamedAndLeftOnTheClipboard) {
  type(QStringLiteral("kept"));
  const QString huge(2 * 1000 * 1000 + 1, QLatin1Char('w'));
  QApplication::clipboard()->setText(huge);
  QString shown;
  QStringList messages;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &w) {
    shown = w.TXTextControl1->text();
    w.cmdSaveContents->click();
    messages << lastMessage();
    w.cmdRetrieve->click();
    messages << lastMessage();
    w.cmdExit->click();
  });
  key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(shown.contains(QStringLiteral("( Windows clipboard holds 2,000,001 characters of text, more than this "
                                            "window shows )")))
      << qPrintable(shown.left(200));
  ASSERT_EQ(messages.size(), 2);
  EXPECT_TRUE(messages[0].endsWith(QStringLiteral("nothing was saved."))) << qPrintable(messages[0]);
  EXPECT_TRUE(messages[1].contains(QStringLiteral("nothing was pasted"))) << qPrintable(messages[1]);
  EXPECT_EQ(box()->text(), QStringLiteral("kept"));
  EXPECT_EQ(QApplication::clipboard()->text().size(), huge.size());
}

TEST_F(PagewrightViewersTest, BrokenClipboardRichTextStillRetrievesItsText) {
  for (const QByteArray &rtf : {QByteArray("{\\rtf1 {\\b unclosed"), QByteArray("not rtf at all"), QByteArray("{\\rtf1\\bin99999 x}")}) {
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setText(QStringLiteral("fallback words"));
    QApplication::clipboard()->setMimeData(data);
    box()->setText(QString());
    ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) { w.cmdRetrieve->click(); });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
    EXPECT_FALSE(box()->text().isEmpty()) << rtf.constData();
    EXPECT_FALSE(box()->text().contains(QStringLiteral("\\rtf"))) << qPrintable(box()->text());
  }
}

TEST_F(PagewrightViewersTest, TheClipboardViewerSavesRichTextByTheRtfEndingAndPlainTextOtherwise) {
  putRichText();
  QString answer;
  setTextWindowPicker([&](const TextWindowPick &p) -> std::optional<QString> {
    EXPECT_EQ(p.title, QStringLiteral("Save clipboard contents to file"));
    return answer;
  });
  ClipboardViewerWindow::setRunner([](ClipboardViewerWindow &w) { w.mnuSaveContents->trigger(); });
  answer = path(QStringLiteral("clip.rtf"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  answer = path(QStringLiteral("clip.txt"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_TRUE(readFile(QStringLiteral("clip.rtf")).startsWith("{\\rtf"));
  EXPECT_TRUE(readFile(QStringLiteral("clip.txt")).startsWith("Bold text"));
  // A save into a folder that is a file says so and writes nothing.
  writeFile(QStringLiteral("plain"), "x");
  answer = path(QStringLiteral("plain/clip.txt"));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewAndPaste")));
  EXPECT_FALSE(prompts().messages.isEmpty());
}

TEST(QuickHelpFile, TopicsStartAtTheirHashLinesAndCommentsAreSkipped) {
  struct Case {
    const char *name;
    QByteArray bytes;
    QStringList titles, texts;
    bool refused;
  };
  const Case cases[] = {
      {"two topics", "before\r\n#One\r\na\r\n\r\n;comment\r\n#Two\r\nb\r\n", {"One", "Two"}, {"a\r\n\r\n", "b\r\n"}, false},
      {"a topic with no lines", "#Empty\n#Full\nx", {"Empty", "Full"}, {"", "x\r\n"}, false},
      {"no hash line", "just text\r\nmore\r\n", {}, {}, false},
      {"more than six", "#1\n#2\n#3\n#4\n#5\n#6\n#7\n", {"1", "2", "3", "4", "5", "6", "7"}, {"", "", "", "", "", "", ""}, false},
      {"a NUL byte", QByteArray("#A\nx\0y\n", 8), {}, {}, true},
      {"not UTF-8", "#Caf\xe9\n\xff\xfe\n", {QStringLiteral("Caf\u00e9")}, {QStringLiteral("\u00ff\u00fe\r\n")}, false},
  };
  for (const Case &c : cases) {
    const QuickHelpTopics t = parseQuickHelp(c.bytes);
    EXPECT_EQ(t.titles, c.titles) << c.name;
    EXPECT_EQ(t.texts, c.texts) << c.name;
    EXPECT_EQ(!t.refusal.isEmpty(), c.refused) << c.name;
  }
}

TEST_F(PagewrightViewersTest, TheAnchorWindowsQuickHelpShowsTheShippedFilesFirstTopic) {
  const QuickHelpTopics topics = shippedQuickHelp();
  ASSERT_EQ(topics.titles.size(), 6);
  for (const QString &text : topics.texts) EXPECT_FALSE(text.trimmed().isEmpty());
  QString caption, text;
  frmContextHelp::setRunner([&](frmContextHelp &w) {
    caption = w.windowTitle();
    text = w.txtConHelp->toPlainText();
    w.cmdOk->click();
  });
  frmAnchor::setRunner([](frmAnchor &w) { w.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click(); });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_Anchor")));
  EXPECT_EQ(caption, topics.titles[0]);
  EXPECT_EQ(text, QString(topics.texts[0]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Topic 7 keeps the window's own caption and shows nothing.
  G().ShowQuickHelp(7);
  EXPECT_EQ(caption, QStringLiteral("Brief context-sensitive help"));
  EXPECT_EQ(text, QString());
}

TEST_F(PagewrightViewersTest, TheListAndFontDialogsQuickHelpShowTheirOwnTopics) {
  const QuickHelpTopics topics = shippedQuickHelp();
  ASSERT_EQ(topics.titles.size(), 6);
  type(QStringLiteral("<p>words</p>"));
  QString caption;
  frmContextHelp::setRunner([&](frmContextHelp &w) {
    caption = w.windowTitle();
    w.cmdOk->click();
  });
  frmIndent::setRunner([](frmIndent &w) { w.cmdHelp->click(); });
  frmNameSize::setRunner([](frmNameSize &w) { w.cmdHelp->click(); });
  struct Case {
    const char *command;
    int topic;
  } cases[] = {{"mnuFormat_Indent", 2}, {"mnuEdit_SimpleNameSize", 5}};
  for (const Case &c : cases) {
    caption.clear();
    ASSERT_TRUE(frame->runCommand(QLatin1String(c.command))) << c.command;
    EXPECT_EQ(caption, topics.titles[c.topic - 1]) << c.command;
  }
  // Neither dialog's help changed the source.
  EXPECT_EQ(box()->text(), QStringLiteral("<p>words</p>"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Each dialog's help names the tags that its choices put into the page.
TEST_F(PagewrightViewersTest, TheListAndFontDialogsQuickHelpNamesTheTagsTheirChoicesPutIn) {
  shippedQuickHelp();
  QString help;
  frmContextHelp::setRunner([&](frmContextHelp &w) {
    help = w.txtConHelp->toPlainText();
    w.cmdOk->click();
  });
  const struct Case {
    const char *command;
    std::function<void()> choose;
    QStringList tags;
  } cases[] = {
      {"mnuFormat_Indent",
       [] {
         frmIndent::setRunner([](frmIndent &w) {
           w.cmdHelp->click();
           w.Option[8]->setChecked(true);  // "No mark"
           w.cmdAccept->click();
         });
       },
       {QStringLiteral("<blockquote>")}},
      {"mnuEdit_SimpleNameSize",
       [] {
         frmNameSize::setRunner([](frmNameSize &w) {
           w.cmdHelp->click();
           w.lstSize->setCurrentRow(1);
           w.lstAttr->setCurrentRow(4);  // "Subscript"
           w.cmdApply->click();
         });
       },
       {QStringLiteral("<H1>"), QStringLiteral("<SUB>")}},
  };
  for (const Case &c : cases) {
    box()->setText(QStringLiteral("words"));
    box()->setSelStart(0);
    box()->setSelLength(5);
    help.clear();
    c.choose();
    ASSERT_TRUE(frame->runCommand(QLatin1String(c.command))) << c.command;
    for (const QString &tag : c.tags) {
      EXPECT_TRUE(box()->text().contains(tag, Qt::CaseInsensitive)) << qPrintable(box()->text());
      EXPECT_TRUE(help.contains(tag, Qt::CaseInsensitive)) << c.command << " " << qPrintable(tag) << "\n"
                                                           << qPrintable(help);
    }
  }
}

TEST_F(PagewrightViewersTest, AMissingQuickHelpFileIsNamedAtEveryOpeningAndOneWithNulBytesIsRefused) {
  int shown = 0;
  frmContextHelp::setRunner([&](frmContextHelp &) { ++shown; });
  frmHR::setRunner([](frmHR &w) { w.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click(); });
  for (int i = 0; i < 2; ++i) {
    prompts().clear();
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_HorizLine")));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("NET_QHLP.TXT"))) << qPrintable(lastMessage());
  }
  writeFile(QStringLiteral("NET_QHLP.TXT"), QByteArray("#A\r\nx\0y\r\n", 10));
  prompts().clear();
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_HorizLine")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("This file holds NUL bytes"))) << qPrintable(lastMessage());
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(G().QuickHelpRead, 0);
}

TEST_F(PagewrightViewersTest, AQuickHelpFileOverFourMegabytesIsRefusedNotCut) {
  int shown = 0;
  QString caption;
  frmContextHelp::setRunner([&](frmContextHelp &w) {
    ++shown;
    caption = w.windowTitle();
  });
  frmHR::setRunner([](frmHR &w) { w.findChild<QPushButton *>(QStringLiteral("cmdHelp"))->click(); });
  QByteArray big;
  for (int topic = 1; topic <= 3; ++topic) big += "#Topic " + QByteArray::number(topic) + "\r\n" + QByteArray(2 * 1024 * 1024, 'x') + "\r\n";
  writeFile(QStringLiteral("NET_QHLP.TXT"), big);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFormat_HorizLine")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("This file is too large for a quick-help file"))) << qPrintable(lastMessage());
  EXPECT_EQ(shown, 1);
  // No topic 3 from a part of the file.
  EXPECT_EQ(caption, QStringLiteral("Brief context-sensitive help"));
  EXPECT_EQ(G().QuickHelpRead, 0);
}

}  // namespace
}  // namespace vh::pagewright::test
