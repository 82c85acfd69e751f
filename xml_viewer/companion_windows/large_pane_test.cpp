// The XML pane of a large text: shown through the view that keeps the text
// once, it selects, moves, copies, colours and saves as the document pane
// does, and the first edit hands the text to the document with the caret
// where it was.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/find_string_dialog.h"
#include "xml_viewer/companion_windows/test_tagscope.h"
#include "xml_viewer/viewer/large_text_view.h"

namespace vh::xml::test {
namespace {

// Line ends of every kind, a tab, entities, quotes across a line end and a
// character outside Latin-1.
const QByteArray kXml =
    "<?xml version=\"1.0\"?>\n<list kind=\"a\r\nb\">\r\n  <item n=\"1\">caf\xC3\xA9 &amp; tea</item>\n"
    "\t<item n=\"2\">second</item>\r  <item n=\"3\"><b>three</b></item>\n</list>\n";

class LargePane : public TagscopeTest {
 protected:
  void SetUp() override {
    TagscopeTest::SetUp();
    w().startUp({});
    w().resize(900, 600);
    w().show();
    prompts().messages.clear();
  }
  // The clipboard is the process's: later tests find it as they expect.
  void TearDown() override {
    QGuiApplication::clipboard()->clear();
    TagscopeTest::TearDown();
  }
  // Opens the file through the File menu with the large-text view for any
  // text (large) or for none.
  void open(const QString &name, bool large) {
    w().largeTextThreshold = large ? 1 : (qsizetype(1) << 40);
    chooseInData(name);
    trigger("mnuFile_Open");
    chooser = nullptr;
    w().selectTab(2);
    QApplication::processEvents();
  }
  // The menus refresh what their commands can act on when shown.
  void fromMenu(const char *name) {
    for (QMenu *m : w().menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
    trigger(name);
  }
  int selStart() const { return w_large() ? window_->largeView->selStart() : window_->XML_contents->selStart(); }
  int selLength() const { return w_large() ? window_->largeView->selLength() : window_->XML_contents->selLength(); }
  bool w_large() const { return window_->paneIsLarge(); }
  QWidget *keyTarget() { return w_large() ? static_cast<QWidget *>(w().largeView) : w().XML_contents->editor(); }
  void key(int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = QString()) {
    QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
    QApplication::sendEvent(keyTarget(), &press);
  }
  // The selection after each node of the tree is clicked, in tree order.
  std::vector<std::pair<int, int>> nodeSelections() {
    std::vector<std::pair<int, int>> out;
    std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
      for (int r = 0; r < w().treeModel->rowCount(parent); ++r) {
        const QModelIndex i = w().treeModel->index(r, 0, parent);
        w().NodeClick(i);
        out.emplace_back(selStart(), selLength());
        walk(i);
      }
    };
    walk(QModelIndex());
    return out;
  }
};

TEST_F(LargePane, OpenShowsTheViewAndLeavesTheDocumentEmpty) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  ASSERT_TRUE(w().paneIsLarge());
  EXPECT_TRUE(w().largeView->isVisible());
  EXPECT_TRUE(w().XML_contents->document()->isEmpty());
  EXPECT_EQ(w().largeView->geometry(), w().XML_contents->rect());
  EXPECT_EQ(selStart(), 0);
  EXPECT_FALSE(w().XML_contents->dataChanged());
}

// Qt carries a kept caret's anchor to the end of an inserted text: the
// document pane opens with nothing selected all the same, so a typed key
// does not replace the text.
TEST_F(LargePane, TheDocumentPaneOpensWithNothingSelected) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  ASSERT_FALSE(w().paneIsLarge());
  EXPECT_EQ(w().XML_contents->selStart(), 0);
  EXPECT_EQ(w().XML_contents->selLength(), 0);
  const QString loaded = w().XML_contents->text();
  key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_EQ(w().XML_contents->text(), u'x' + loaded);
}

TEST_F(LargePane, NodeClicksSelectWhatTheDocumentPaneSelects) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  ASSERT_FALSE(w().paneIsLarge());
  const auto expected = nodeSelections();
  ASSERT_GE(expected.size(), 5u);
  QStringList texts;
  for (const auto &[s, l] : expected) {
    w().XML_contents->setSelStart(s);
    w().XML_contents->setSelLength(l);
    texts << w().XML_contents->selText();
  }
  open(QStringLiteral("a.xml"), true);
  ASSERT_TRUE(w().paneIsLarge());
  EXPECT_EQ(nodeSelections(), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    w().largeView->setSelStart(expected[i].first);
    w().largeView->setSelLength(expected[i].second);
    EXPECT_EQ(w().largeView->selText(), texts[qsizetype(i)]) << i;
  }
}

// Opened from the File menu and then entirely, the tree shows every
// element in document order; a click on a row's name selects that element
// in either pane, whatever the line ends, and the row's branch mark and
// the arrow keys close and open the rows below it.
TEST_F(LargePane, TheWholeTreeShowsEveryElementAndAClickedRowSelectsItInThePane) {
  const QByteArray lf = "<?xml version=\"1.0\"?>\n<list>\n  <item n=\"1\">caf\xC3\xA9</item>\n  <item><b>two</b>\n  </item>\n</list>\n";
  const QByteArray crlf = QByteArray(lf).replace("\n", "\r\n");
  // The pane's own line ends: CR LF.
  const auto inPane = [](QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n').replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  };
  for (const QByteArray &text : {kXml, lf, crlf}) {
    for (const bool large : {false, true}) {
      SCOPED_TRACE(std::string(text.left(40)) + (large ? " large" : " document"));
      writeData(QStringLiteral("a.xml"), text);
      open(QStringLiteral("a.xml"), large);
      ASSERT_EQ(w().paneIsLarge(), large);
      fromMenu("mnuOpenTreeEntirely");
      const NodeTable &t = *w().treeModel->table();
      ElementTreeView &view = *w().tvTreeView;
      ASSERT_EQ(view.shownRowCount(), t.count());
      for (int row = 0; row < t.count(); ++row) {
        const QModelIndex node = view.nodeIndexAtRow(row);
        EXPECT_EQ(w().treeModel->nodeOf(node), row);  // document order
        const QModelIndex at = view.model()->index(row, 0);
        view.scrollTo(at);
        const QRect r = view.visualRect(at);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(r.left() + t.level(row) * view.indentation() + 4, r.center().y()));
        EXPECT_EQ(view.currentNodeIndex(), node);
        EXPECT_EQ(large ? w().largeView->selText() : w().XML_contents->selText(), inPane(nodeSection(w().file(), row))) << row;
      }
      const QRect top = view.visualRect(view.model()->index(0, 0));
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(top.left() + view.indentation() / 2, top.center().y()));
      EXPECT_EQ(view.shownRowCount(), 1);
      // A double click on the mark, as the window system hands it over
      // (press, release, double click, release), opens the tree once: the
      // press toggles, the double click does not again.
      const QPoint mark(top.left() + view.indentation() / 2, top.center().y());
      for (const QEvent::Type type :
           {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, mark, view.viewport()->mapToGlobal(mark), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
      }
      EXPECT_EQ(view.shownRowCount(), t.count());
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, mark);
      EXPECT_EQ(view.shownRowCount(), 1);
      view.setCurrentNodeIndex(w().treeModel->index(0, 0));
      QTest::keyClick(&view, Qt::Key_Right);
      // Opened again, the nodes below show as they were left: all open.
      EXPECT_EQ(view.shownRowCount(), t.count());
      EXPECT_TRUE(view.isExpanded(w().treeModel->index(0, 0)));
    }
  }
}

TEST_F(LargePane, CaretKeysMoveAsInTheDocumentPane) {
  writeData(QStringLiteral("a.xml"), kXml);
  // Each key, then the selection start and length it leaves.
  const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys = {
      {Qt::Key_End, Qt::NoModifier},        {Qt::Key_Right, Qt::NoModifier}, {Qt::Key_Right, Qt::NoModifier},
      {Qt::Key_End, Qt::ShiftModifier},     {Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Right, Qt::ShiftModifier},
      {Qt::Key_Home, Qt::ShiftModifier},    {Qt::Key_End, Qt::ControlModifier},
      {Qt::Key_Left, Qt::NoModifier},       {Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier},
      {Qt::Key_Right, Qt::NoModifier},      {Qt::Key_Left, Qt::NoModifier},  {Qt::Key_Left, Qt::NoModifier},
  };
  std::vector<std::pair<int, int>> want, got;
  for (const bool large : {false, true}) {
    open(QStringLiteral("a.xml"), large);
    ASSERT_EQ(w().paneIsLarge(), large);
    keyTarget()->setFocus();
    for (const auto &[k, m] : keys) {
      key(k, m);
      (large ? got : want).emplace_back(selStart(), selLength());
    }
  }
  EXPECT_EQ(got, want);
  // Down and Up keep the column where the lines are long enough.
  w().largeView->setSelStart(0);
  key(Qt::Key_Right);
  key(Qt::Key_Right);
  key(Qt::Key_Down);
  EXPECT_EQ(w().largeView->caretLine(), 1);
  EXPECT_EQ(selStart(), 21 + 2 + 2);  // the first line's 21 characters and its end
  key(Qt::Key_Up);
  EXPECT_EQ(selStart(), 2);
  EXPECT_EQ(w().XML_contents->document()->isEmpty(), true) << "moves need no document";
}

TEST_F(LargePane, AClickPutsTheCaretAndAShiftClickSelects) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  QWidget *port = w().largeView->viewport();
  const int lineHeight = QFontMetrics(w().XML_contents->editor()->font()).lineSpacing();
  QTest::mouseClick(port, Qt::LeftButton, Qt::NoModifier, QPoint(2, lineHeight * 2 + lineHeight / 2));
  EXPECT_EQ(w().largeView->caretLine(), 2);
  EXPECT_EQ(selStart(), 21 + 2 + 13 + 2);  // the start of the third line
  EXPECT_EQ(selLength(), 0);
  QTest::mouseClick(port, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, lineHeight / 2));
  EXPECT_EQ(selStart(), 0);
  EXPECT_EQ(selLength(), 21 + 2 + 13 + 2);
  // The editor under the view hands its focus on.
  w().XML_contents->editor()->setFocus();
  EXPECT_EQ(w().XML_contents->editor()->focusProxy(), w().largeView);
}

TEST_F(LargePane, CopyFromTheEditMenuGivesTheSelectionWithPaneLineEnds) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  w().largeView->setSelStart(0);
  w().largeView->setSelLength(30);
  fromMenu("mnuEdit_Copy");
  const QString text = w().largeView->controlText();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), text.left(30));
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("\"?>\r\n<list")));
  EXPECT_TRUE(w().XML_contents->document()->isEmpty());
}

TEST_F(LargePane, SaveWritesWhatTheDocumentPaneWrites) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  trigger("mnuFile_Save");
  QFile saved(data(QStringLiteral("a.xml")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray fromDocument = saved.readAll();
  saved.close();
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  ASSERT_TRUE(w().paneIsLarge());
  trigger("mnuFile_Save");
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), fromDocument);
  EXPECT_TRUE(w().paneIsLarge()) << "saving needs no document";
}

TEST_F(LargePane, ColouringFromTheMenuAndF8ColoursTheView) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  trigger("mnuEdit_Repaint");
  EXPECT_TRUE(w().tagsColoured());
  EXPECT_TRUE(w().largeView->tagsShown());
  trigger("mnuEdit_RemoveColouring");
  EXPECT_FALSE(w().tagsColoured());
  w().largeView->setFocus();
  key(Qt::Key_F8);
  EXPECT_TRUE(w().tagsColoured());
  EXPECT_TRUE(w().paneIsLarge());
  w().largeView->grab();  // paints the coloured lines
}

namespace {
// Pixels of the picture near the colour (red tags) and dark ones (text in
// the default colour).
std::pair<int, int> redAndDarkPixels(const QImage &image) {
  int red = 0, dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
      if (c.red() < 90 && c.green() < 90 && c.blue() < 90) ++dark;
    }
  return {red, dark};
}
}  // namespace

TEST_F(LargePane, ColouredViewStillShowsItsText) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  ASSERT_TRUE(w().paneIsLarge());
  const auto [redBefore, darkBefore] = redAndDarkPixels(w().largeView->grab().toImage());
  EXPECT_EQ(redBefore, 0);
  ASSERT_GT(darkBefore, 0);
  fromMenu("mnuEdit_Repaint");
  const auto [red, dark] = redAndDarkPixels(w().largeView->grab().toImage());
  EXPECT_GT(red, 0) << "the tags are drawn in red";
  EXPECT_GT(dark, 0) << "the text between the tags is drawn too";
}

TEST_F(LargePane, TheFirstTypedKeyMovesTheTextToTheDocumentAtTheCaret) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  const QString loaded = w().XML_contents->text();
  open(QStringLiteral("a.xml"), true);
  trigger("mnuEdit_Repaint");
  w().largeView->setFocus();
  w().largeView->setSelStart(26);
  w().largeView->setSelLength(4);
  key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
  EXPECT_FALSE(w().paneIsLarge());
  EXPECT_FALSE(w().largeView->isVisible());
  EXPECT_EQ(w().XML_contents->text(), loaded.left(26) + u'x' + loaded.mid(30));
  EXPECT_EQ(w().XML_contents->selStart(), 27);
  EXPECT_TRUE(w().XML_contents->dataChanged());
  EXPECT_EQ(w().panelAltered->text(), u"Text altered");
  EXPECT_TRUE(w().tagsColoured()) << "the colours stay on";
}

TEST_F(LargePane, CommandsThatEditTakeTheSelectionFromTheView) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  const QString loaded = w().XML_contents->text();
  open(QStringLiteral("a.xml"), true);
  w().largeView->setSelStart(26);
  w().largeView->setSelLength(4);
  fromMenu("mnuEdit_Cut");
  EXPECT_FALSE(w().paneIsLarge());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), loaded.mid(26, 4));
  EXPECT_EQ(w().XML_contents->text(), loaded.left(26) + loaded.mid(30));
  EXPECT_TRUE(w().XML_contents->dataChanged());
}

// A find in a large text searches the view's text where it is: moving
// the text into the document first would keep the user waiting, without
// a word, as long as a whole Open.  Each find selects what the document
// pane selects.
TEST_F(LargePane, FindStringSearchesTheViewAndSelectsWhatTheDocumentPaneSelects) {
  writeData(QStringLiteral("a.xml"), kXml);
  struct Case {
    const char *search;
    bool up, matchCase;
  };
  const Case cases[] = {{"item", false, false}, {"ITEM", false, true}, {"CAF\u00C9 &amp;", false, false},
                        {"list>", false, false}, {"n=\"", true, false}};
  std::vector<std::vector<std::pair<int, int>>> found[2];
  for (const bool large : {false, true}) {
    open(QStringLiteral("a.xml"), large);
    ASSERT_EQ(w_large(), large);
    for (const Case &c : cases) {
      std::vector<std::pair<int, int>> finds;
      if (large) {
        w().largeView->setSelStart(c.up ? int(w().largeView->controlText().size()) : 0);
      } else {
        w().XML_contents->setSelStart(c.up ? w().XML_contents->textLength() : 0);
      }
      frmFindString::setRunner([&](frmFindString &d) {
        d.cboFindString->setEditText(QString::fromUtf8(c.search));
        (c.up ? d.optUp : d.optDown)->setChecked(true);
        d.chkCase->setChecked(c.matchCase);
        prompts().messages.clear();
        for (int i = 0; i < 6 && prompts().messages.isEmpty(); ++i) {
          prompts().queueAnswer(mb::No);
          d.cmdFind->click();
          if (prompts().messages.isEmpty()) finds.emplace_back(selStart(), selLength());
        }
      });
      trigger("mnuEdit_Find");  // Ctrl+D
      frmFindString::setRunner(nullptr);
      EXPECT_EQ(w_large(), large) << c.search << ": the view stays";
      if (large) {
        EXPECT_TRUE(w().XML_contents->document()->isEmpty()) << c.search;
      }
      EXPECT_FALSE(w().XML_contents->dataChanged()) << c.search;
      found[large].push_back(finds);
    }
  }
  EXPECT_EQ(found[true], found[false]);
  ASSERT_EQ(found[false].size(), std::size(cases));
  EXPECT_EQ(found[false][0].size(), 6u) << "three items, each opened and closed";
  EXPECT_EQ(found[false][1].size(), 0u) << "no item in capitals";
  EXPECT_EQ(found[false][2].size(), 1u);
  EXPECT_EQ(found[false][3].size(), 1u) << "the closing tag at the end of the file";
  EXPECT_EQ(found[false][4].size(), 4u) << "three items and the kind";
}

TEST_F(LargePane, TabInsertsATabAndEscapeSetsTheBreakKey) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), false);
  const QString loaded = w().XML_contents->text();
  open(QStringLiteral("a.xml"), true);
  w().largeView->setFocus();
  w().BreakKey = 0;
  key(Qt::Key_Escape);
  EXPECT_EQ(w().BreakKey, 27);
  EXPECT_TRUE(w().paneIsLarge());
  w().largeView->setSelStart(2);
  key(Qt::Key_Tab);
  EXPECT_FALSE(w().paneIsLarge());
  EXPECT_EQ(w().XML_contents->text(), loaded.left(2) + u'\t' + loaded.mid(2));
  EXPECT_TRUE(w().XML_contents->dataChanged());
}

// A key whose key-down edits and goes on to the control (the heading keys)
// acts once, as in the document pane.
TEST_F(LargePane, KeysThatEditInTheirKeyDownActOnce) {
  writeData(QStringLiteral("a.xml"), kXml);
  QStringList texts;
  std::vector<std::pair<int, int>> selections;
  for (const bool large : {false, true}) {
    open(QStringLiteral("a.xml"), large);
    ASSERT_EQ(w().paneIsLarge(), large);
    keyTarget()->setFocus();
    if (large) {
      w().largeView->setSelStart(26);
      w().largeView->setSelLength(4);
    } else {
      w().XML_contents->setSelStart(26);
      w().XML_contents->setSelLength(4);
    }
    key(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(w().paneIsLarge());
    key(Qt::Key_Return, Qt::ShiftModifier);
    texts << w().XML_contents->text();
    selections.emplace_back(w().XML_contents->selStart(), w().XML_contents->selLength());
    EXPECT_TRUE(w().XML_contents->dataChanged());
    // The next Open asks nothing.
    w().XML_contents->setDataChanged(false);
  }
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(selections[1], selections[0]);
  EXPECT_EQ(texts[0].count(QStringLiteral("<H3><BR></H3>")), 1);  // the break between the tags
}

TEST_F(LargePane, ATextWithAVeryLongLineUsesTheDocument) {
  QByteArray xml = "<?xml version=\"1.0\"?>\n<list>";
  for (int i = 0; i < 3000; ++i) xml += "<i>entry</i>";  // one line of 36,000 characters
  xml += "</list>\n";
  writeData(QStringLiteral("long.xml"), xml);
  open(QStringLiteral("long.xml"), false);
  const QString loaded = w().XML_contents->text();
  ASSERT_GT(loaded.size(), 36000);
  open(QStringLiteral("long.xml"), true);
  EXPECT_FALSE(w().paneIsLarge());
  EXPECT_FALSE(w().largeView->isVisible());
  EXPECT_EQ(w().XML_contents->text(), loaded);
}

TEST_F(LargePane, ANewFileAndASmallFileUseTheDocumentAgain) {
  writeData(QStringLiteral("a.xml"), kXml);
  open(QStringLiteral("a.xml"), true);
  ASSERT_TRUE(w().paneIsLarge());
  ASSERT_TRUE(w().StartNewFile());
  EXPECT_FALSE(w().paneIsLarge());
  EXPECT_FALSE(w().largeView->isVisible());
  EXPECT_TRUE(w().largeView->text().isEmpty());
}

}  // namespace
}  // namespace vh::xml::test
