// VH_Pagewright's insertion tools, each opened from the program's own menu
// command or key and answered through its own controls.

#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/window_placement.h"
#include "html_editor/document/aid_windows.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"

namespace vh::pagewright::test {
namespace {

const QString kToolViewWarning = QStringLiteral("This option is not available in the TxtPad or Preview mode !");

class PagewrightToolsTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
  }
  void TearDown() override {
    frmTags::setRunner({});
    frmQuickNameSize::setRunner({});
    frmRGBHex::setRunner({});
    frmLink::setRunner({});
    frmEmail::setRunner({});
    frmAnchor::setRunner({});
    frmMakeAnchorList::setRunner({});
    frmImage::setRunner({});
    frmJava::setRunner({});
    frmBanner::setRunner({});
    frmBody::setRunner({});
    frmDiv::setRunner({});
    frmHR::setRunner({});
    frmTables::setRunner({});
    frmSyntaxColours::setRunner({});
    frmCaseConvert::setRunner({});
    setColourDialog(nullptr);
    if (frmHtmCode *w = frmHtmCode::current()) delete w;
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  void setSource(const QString &text, int start, int length) {
    box()->setText(text);
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    a->trigger();
  }
  void writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

TEST_F(PagewrightToolsTest, TagListWrapsTheSelectionOrInsertsAtTheCaret) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), "; tags\r\nBold\r\n<B></B>\r\nBreak\r\n<BR>\r\nEntity\r\n&nbsp;\r\n");
  setSource(QStringLiteral("one word two"), 4, 4);
  int rows = 0;
  frmTags::setRunner([&](frmTags &w) {
    rows = w.ListView1->topLevelItemCount();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.cmdGetChar->click();
  });
  menu("mnuMacro_Tag");
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(box()->text(), QStringLiteral("one <B>word</B> two"));
  EXPECT_EQ(toolState().TagListIndex, 1);
  // No selection: the whole code at the caret; an entry without ">" leaves a selection alone.
  setSource(QStringLiteral("ab"), 1, 0);
  frmTags::setRunner([](frmTags &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.cmdGetChar->click();
  });
  menu("mnuMacro_Tag");
  EXPECT_EQ(box()->text(), QStringLiteral("a<B></B>b"));
  setSource(QStringLiteral("xyz"), 0, 3);
  frmTags::setRunner([](frmTags &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(2));
    w.cmdGetChar->click();
  });
  menu("mnuMacro_Tag");
  EXPECT_EQ(box()->text(), QStringLiteral("xyz"));
}

TEST_F(PagewrightToolsTest, ListsInsertNothingWhenNoEntryIsSelected) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), "Bold\r\n<B></B>\r\nBreak\r\n<BR>\r\n");
  writeFile(QStringLiteral("HTM_CODE.LST"), "Rule\r\n<HR>\r\n");
  G().settings.setValue(85, path(QStringLiteral("HTM_CODE.LST")));
  // A remembered entry past the end of the list selects nothing; the focus in
  // the list still makes its first row the current one, unselected.
  toolState().TagListIndex = 9;
  setSource(QStringLiteral("ab"), 1, 0);
  bool selected = true, closed = false;
  frmTags::setRunner([&](frmTags &w) {
    selected = !w.ListView1->selectedItems().isEmpty();
    w.ListView1->selectionModel()->setCurrentIndex(w.ListView1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    w.show();
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    w.cmdGetChar->click();
    closed = !w.isVisible();
    w.reject();
  });
  menu("mnuMacro_Tag");
  EXPECT_FALSE(selected);
  EXPECT_FALSE(closed);
  EXPECT_EQ(box()->text(), QStringLiteral("ab"));
  EXPECT_EQ(toolState().TagListIndex, 9);
  menu("mnuInsert_Symbol");
  frmHtmCode *w = frmHtmCode::current();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->ListView1->selectedItems().isEmpty());
  w->ListView1->selectionModel()->setCurrentIndex(w->ListView1->model()->index(0, 0), QItemSelectionModel::NoUpdate);
  w->mnuInsert->trigger();
  QTest::keyClick(w->ListView1, Qt::Key_Return);
  EXPECT_EQ(box()->text(), QStringLiteral("ab"));
  EXPECT_EQ(toolState().CodeListIndex, 0);
}

TEST_F(PagewrightToolsTest, TagListSavesWholeAndAFailedSaveIsSaid) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), "Bold\r\n<B></B>\r\nLonely\r\n");
  setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
    if (r.title == QStringLiteral("Save tag list to disk")) return path(QStringLiteral("copy.lst"));
    return std::nullopt;
  });
  frmTags::setRunner([](frmTags &w) {
    // The last entry has no code: it is kept as its description alone.
    w.cmdSaveFile->click();
    w.reject();
  });
  menu("mnuMacro_Tag");
  QFile copy(path(QStringLiteral("copy.lst")));
  ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(copy.readAll(), QByteArray("Bold\r\n<B></B>\r\nLonely\r\n"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // A folder where the file should go: the box says so.
  QDir(folder()).mkdir(QStringLiteral("blocked.lst"));
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("blocked.lst")); });
  prompts().clear();
  frmTags::setRunner([](frmTags &w) {
    w.cmdSaveFile->click();
    w.reject();
  });
  menu("mnuMacro_Tag");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("Cannot save this file :"))) << lastMessage().toStdString();
}

// The list windows' file dialogs open in the folder of the file they
// propose, so that saving under the proposed name writes that very file.
TEST_F(PagewrightToolsTest, ListDialogsOpenInTheFolderOfTheListTheyPropose) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), "Bold\r\n<B></B>\r\n");
  QDir(folder()).mkdir(QStringLiteral("codes"));
  writeFile(QStringLiteral("codes/HTM_CODE.LST"), "Rule\r\n<HR>\r\n");
  G().settings.setValue(85, path(QStringLiteral("codes/HTM_CODE.LST")));  // the code list
  QStringList asked;
  setFileDialogHook([&asked](const FileDialogRequest &r) -> std::optional<QString> {
    asked << r.title + QLatin1Char('|') + QDir(r.initialFolder).filePath(r.fileName);
    return std::nullopt;
  });
  frmTags::setRunner([](frmTags &w) {
    w.cmdSaveFile->click();
    w.cmdGetFile->click();
    w.reject();
  });
  menu("mnuMacro_Tag");
  const QString codes = QFileInfo(path(QStringLiteral("codes/HTM_CODE.LST"))).absoluteFilePath();
  EXPECT_EQ(asked, QStringList({QStringLiteral("Save tag list to disk|") +
                                    QFileInfo(path(QStringLiteral("HTM_TAGS.LST"))).absoluteFilePath(),
                                QStringLiteral("Get tag list|") + codes}));
  asked.clear();
  menu("mnuInsert_Symbol");
  ASSERT_TRUE(frmHtmCode::current());
  frmHtmCode::current()->mnuGetFile->trigger();
  EXPECT_EQ(asked, QStringList({QStringLiteral("Get HTM codes list|") + codes}));
}

TEST_F(PagewrightToolsTest, TagListKeepsItsPlaceAndSize) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), "Bold\r\n<B></B>\r\n");
  frmTags::setRunner([](frmTags &w) {
    w.resize(500, 360);
    w.reject();
  });
  menu("mnuMacro_Tag");
  EXPECT_GT(G().settings.number(117), 0);
  QSize size;
  frmTags::setRunner([&](frmTags &w) {
    size = w.size();
    w.reject();
  });
  menu("mnuMacro_Tag");
  EXPECT_EQ(size, QSize(500, 360));
}

TEST_F(PagewrightToolsTest, TagListRefusesABinaryListAndAMissingOneIsNamed) {
  writeFile(QStringLiteral("HTM_TAGS.LST"), QByteArray("A\r\n\0\0\1\r\n", 8));
  frmTags::setRunner([](frmTags &w) { EXPECT_EQ(w.ListView1->topLevelItemCount(), 0); });
  menu("mnuMacro_Tag");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("cannot be read"))) << lastMessage().toStdString();
  QFile::remove(path(QStringLiteral("HTM_TAGS.LST")));
  prompts().clear();
  menu("mnuMacro_Tag");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("HTM_TAGS.LST"))) << lastMessage().toStdString();
  // In the text pad view the tool does not open.
  active()->selectTab(view::TextPad);
  bool opened = false;
  frmTags::setRunner([&](frmTags &) { opened = true; });
  menu("mnuMacro_Tag");
  EXPECT_FALSE(opened);
  EXPECT_EQ(lastMessage(), kToolViewWarning);
}

TEST_F(PagewrightToolsTest, SnippetWindowStaysOpenAndWarnsWhenTheSourceIsHidden) {
  writeFile(QStringLiteral("HTM_CODE.LST"), "Table\r\n<TABLE></TABLE>\r\nRule\r\n<HR>\r\n");
  G().settings.setValue(85, path(QStringLiteral("HTM_CODE.LST")));
  setSource(QStringLiteral("ab"), 1, 0);
  menu("mnuInsert_Symbol");
  frmHtmCode *w = frmHtmCode::current();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(1));
  w->mnuInsert->trigger();
  EXPECT_EQ(box()->text(), QStringLiteral("a<HR>b"));
  EXPECT_TRUE(w->isVisible());
  active()->selectTab(view::TextPad);
  prompts().clear();
  w->mnuInsert->trigger();
  EXPECT_EQ(lastMessage(), kToolViewWarning);
  active()->selectTab(view::Source);
  EXPECT_EQ(box()->text(), QStringLiteral("a<HR>b"));
  // Its place and size are in the settings while it is still open, for an exit with the window left open.
  w->setGeometry(QRect(QPoint(140, 90), QSize(520, 330)));
  QApplication::processEvents();
  const TwipsRect kept = placementOf(w);
  EXPECT_EQ(G().settings.number(86), kept.top);
  EXPECT_EQ(G().settings.number(87), kept.left);
  EXPECT_EQ(G().settings.number(88), kept.height);
  EXPECT_EQ(G().settings.number(89), kept.width);
  EXPECT_GT(kept.width, 0);
}

TEST_F(PagewrightToolsTest, FontTagsGoRoundTheSelectionFromTheQuickFontWindow) {
  setSource(QStringLiteral("a word b"), 2, 4);
  G().settings.setValue(227, 1);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 128); });
  QStringList attributes;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    for (int i = 0; i < w.lstAttr->count(); ++i) attributes << w.lstAttr->item(i)->text();
    // Without a size the window says what it needs and stays.
    w.lstName->setCurrentRow(2);
    w.lstSize->setCurrentRow(0);
    w.cmdApply->click();
    w.lstSize->setCurrentRow(6);
    w.lstAttr->setCurrentRow(2);
    w.Picture2->click();
    w.cmdApply->click();
  });
  menu("mnuEdit_NameSize");
  EXPECT_EQ(prompts().messages.first().text, QStringLiteral("You must specify a Font Name and a Font Size."));
  EXPECT_EQ(attributes.at(1), QStringLiteral("--------"));
  EXPECT_EQ(attributes.at(8), QStringLiteral("Superscript"));
  EXPECT_EQ(box()->text(),
            QStringLiteral("a <FONT STYLE=\"font-family:'Arial';font-size:12pt;\" COLOR=#000080><B>word</B></FONT> b"));
  EXPECT_EQ(G().FontChoice.AttributeText, QStringLiteral("Boldface"));
  // A placeholder of the source view's list: its text, and no attribute tag.
  G().settings.setValue(227, 0);
  setSource(QStringLiteral("z"), 0, 1);
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstAttr->setCurrentRow(5);
    w.cmdApply->click();
  });
  menu("mnuEdit_NameSize");
  EXPECT_EQ(G().FontChoice.AttributeText, QStringLiteral("--------"));
  EXPECT_EQ(box()->text(), QStringLiteral("<FONT STYLE=\"font-family:'Arial';font-size:12pt;\">z</FONT>"));
  // Cancel after an apply: nothing.
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) { w.cmdCancel->click(); });
  const QString before = box()->text();
  menu("mnuEdit_NameSize");
  EXPECT_EQ(G().FontChoice.Chosen, 0);
  EXPECT_EQ(box()->text(), before);
}

TEST_F(PagewrightToolsTest, FontTagsAroundTheSelectionAreOneUndoStep) {
  // A font name beyond ASCII and a selection after an emoji: the closing
  // tag still lands right after the word, and one undo takes both tags.
  const QString source = QStringLiteral("😀 a wörd b");
  setSource(source, 4, 4);
  G().settings.setValue(227, 0);
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(2);
    w.lstSize->setCurrentRow(6);
    w.lstAttr->setCurrentRow(3);
    w.cmdApply->click();
  });
  menu("mnuEdit_NameSize");
  ASSERT_EQ(box()->text(),
            QStringLiteral("😀 a <FONT STYLE=\"font-family:'Arial';font-size:12pt;\"><I>wörd</I></FONT> b"));
  EXPECT_TRUE(box()->dataChanged());
  box()->editor()->undo();
  EXPECT_EQ(box()->text(), source);
}

TEST_F(PagewrightToolsTest, QuickFontWindowByCtrl1IsTheProgramsFormAndKeepsItsOptionBoxes) {
  G().settings.setValue(227, 0);
  G().RedMarkingBold = 0;
  QString caption;
  QStringList names, sizes;
  bool suiteControls = true;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    caption = w.windowTitle();
    for (int i = 0; i < w.lstName->count(); ++i) names << w.lstName->item(i)->text();
    for (int i = 0; i < w.lstSize->count(); ++i) sizes << w.lstSize->item(i)->text();
    suiteControls = w.menuBar || w.cmdAllFonts || w.cmdDrawLine || w.chkStyle[0];
    w.findChild<QCheckBox *>(QStringLiteral("chkUseColourChosen"))->setChecked(true);
    w.findChild<QCheckBox *>(QStringLiteral("chkRM_Bold"))->setChecked(true);
    w.lstName->setCurrentRow(6);  // Courier New
    w.lstSize->setCurrentRow(8);  // 16
    w.lstAttr->setCurrentRow(3);  // Italic
    w.show();
    w.lstAttr->setFocus();
    QTest::keyClick(w.lstAttr, Qt::Key_Return);
  });
  setSource(QStringLiteral("x"), 0, 1);
  key(Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(caption, QStringLiteral("Set font name and size"));
  EXPECT_EQ(names, (QStringList{"-----", "Amaze", "Arial", "XPhon_Arial", "Calibri", "Cambria", "Courier New",
                                "Garamond", "Segoe UI", "SILDoulosIPA", "Symbol", "WingDings", "Terminal", "Tahoma",
                                "Times New Roman", "Verdana", "XPhon_Times"}));
  EXPECT_EQ(sizes, (QStringList{"0", "6", "8", "9", "10", "11", "12", "14", "16", "18", "20", "24", "28", "32", "36"}));
  EXPECT_FALSE(suiteControls);
  EXPECT_EQ(G().settings.number(227), 1);
  EXPECT_EQ(G().RedMarkingBold, 1);
  EXPECT_EQ(G().FontChoice.Chosen, 1);
  EXPECT_EQ(G().FontChoice.FontName, QStringLiteral("Courier New"));
  EXPECT_EQ(G().FontChoice.FontSize, 16);
  EXPECT_EQ(G().FontChoice.AttributeText, QStringLiteral("Italic"));
  EXPECT_EQ(toolState().NameIndex, 6);
  G().settings.setValue(227, 0);
  G().RedMarkingBold = 0;
}

TEST_F(PagewrightToolsTest, QuickFontWindowShowsAnOffsetOutsideItsListAndClosesOnEsc) {
  G().SubSuperOffset = 50;
  QString offset;
  int entry = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    offset = w.cboSubSuper->currentText();
    entry = w.cboSubSuper->currentIndex();
    w.show();
    QTest::keyClick(w.lstAttr, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  // Ctrl+1 in the source box.
  setSource(QStringLiteral("x"), 0, 1);
  key(Qt::Key_1, Qt::ControlModifier);
  EXPECT_EQ(offset, QStringLiteral("50"));
  EXPECT_EQ(entry, -1);
  EXPECT_EQ(G().FontChoice.Chosen, 0);
  EXPECT_EQ(box()->text(), QStringLiteral("x"));
}

TEST_F(PagewrightToolsTest, TextPadFontsComeFromTheQuickFontWindow) {
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("pad text"));
  active()->TxtPad->setSelStart(0);
  active()->TxtPad->setSelLength(3);
  QStringList attributes;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    for (int i = 0; i < w.lstAttr->count(); ++i) attributes << w.lstAttr->item(i)->text();
    w.lstName->setCurrentRow(14);
    w.lstSize->setCurrentRow(8);
    w.lstAttr->setCurrentRow(2);
    w.cmdApply->click();
  });
  menu("mnuTextPad_Fonts");
  EXPECT_EQ(attributes.at(1), QStringLiteral("Normal"));
  EXPECT_EQ(active()->TxtPad->fontName(), QStringLiteral("Times New Roman"));
  EXPECT_EQ(active()->TxtPad->fontBold(), 1);
}

TEST_F(PagewrightToolsTest, ColourPickerGivesHtmlColoursToTheColourCommands) {
  setSource(QStringLiteral("xy"), 0, 2);
  frmRGBHex::setRunner([](frmRGBHex &w) {
    w.findChild<QPushButton *>(QStringLiteral("Picture13"))->click();  // olive
    w.cmdCopy->click();
  });
  menu("mnuEdit_TextFore");
  EXPECT_EQ(box()->text(), QStringLiteral("<Font Color=#C0C000>xy</Font>"));
  frmRGBHex::setRunner([](frmRGBHex &w) {
    w.RedVal->setValue(10);
    EXPECT_EQ(w.RedCol->text(), QStringLiteral("0A"));
    w.cmdCopy->click();
  });
  setSource(QString(), 0, 0);
  menu("mnuEdit_BackColour");
  EXPECT_EQ(box()->text(), QStringLiteral("<BODY bgColor=#0A0000></BODY>"));
  frmRGBHex::setRunner([](frmRGBHex &w) { w.cmdCancel->click(); });
  menu("mnuEdit_BackColour");
  EXPECT_EQ(box()->text(), QStringLiteral("<BODY bgColor=#0A0000></BODY>"));
}

TEST_F(PagewrightToolsTest, CodeDisplayCancelTakesBackTheFontAndColourItTook) {
  const QString font = G().settings.text(line::DocumentFont);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(255, 255, 192); });
  frmQuickNameSize::setRunner([](frmQuickNameSize &w) {
    w.lstName->setCurrentRow(15);
    w.lstSize->setCurrentRow(6);
    w.cmdApply->click();
  });
  frmSyntaxColours::setRunner([](frmSyntaxColours &w) {
    w.cmdGetFont->click();
    w.Picture2->click();
    w.cmdCancel->click();
  });
  menu("mnuFormat_Syntax");
  EXPECT_EQ(G().settings.text(line::DocumentFont), font);
  EXPECT_EQ(G().settings.number(line::SourceBackColour), 0);
  frmSyntaxColours::setRunner([](frmSyntaxColours &w) {
    w.cmdGetFont->click();
    w.cmdOk->click();
  });
  menu("mnuFormat_Syntax");
  EXPECT_EQ(G().settings.text(line::DocumentFont), QStringLiteral("Verdana"));
  EXPECT_EQ(box()->document()->defaultFont().family(), QStringLiteral("Verdana"));
  EXPECT_EQ(box()->document()->defaultFont().pointSize(), 12);
}

TEST_F(PagewrightToolsTest, LinksEmailLinksAndAnchorsReplaceTheSelection) {
  setSource(QStringLiteral("[sel]"), 0, 5);
  frmLink::setRunner([](frmLink &w) {
    w.address->setText(QStringLiteral("https://x.org/?q=\"a\""));
    w.link->setText(QStringLiteral("X"));
    w.cmdOk->click();
  });
  menu("mnuInsert_WebLink");
  EXPECT_EQ(box()->text(), QStringLiteral("<a href=\"https://x.org/?q=&quot;a&quot;\">X</a>"));
  EXPECT_EQ(G().settings.text(50), QStringLiteral("https://x.org/?q=\"a\""));
  setSource(QString(), 0, 0);
  frmEmail::setRunner([](frmEmail &w) {
    w.email->setText(QStringLiteral("\"Ann\" <ann@x.org>"));
    w.link->setText(QStringLiteral("Ann"));
    w.cmdOk->click();
  });
  menu("mnuInsert_EmailAddress");
  EXPECT_EQ(box()->text(), QStringLiteral("<a href=\"mailto:ann@x.org\">Ann</a>"));
  setSource(QString(), 0, 0);
  frmAnchor::setRunner([](frmAnchor &w) {
    w.txtHref->setText(QStringLiteral("top"));
    w.txtAnchorLabel->setText(QStringLiteral("Go up"));
    w.txtTargetLabel->setText(QStringLiteral("Top"));
    w.cmdOk->click();
  });
  menu("mnuFormat_Anchor");
  EXPECT_EQ(box()->text(), QStringLiteral("<a HREF=\"#top\">Go up</a>\r\n\r\n<a NAME=\"top\">Top</a>\r\n"));
  frmLink::setRunner([](frmLink &w) { w.cmdCancel->click(); });
  menu("mnuInsert_WebLink");
  EXPECT_EQ(box()->text(), QStringLiteral("<a HREF=\"#top\">Go up</a>\r\n\r\n<a NAME=\"top\">Top</a>\r\n"));
}

TEST_F(PagewrightToolsTest, AnchorListCollectsSelectionsSavesAndInserts) {
  setSource(QStringLiteral("<a NAME=\"one\">One</a> <a NAME=\"two\">Two</a>"), 0, 20);
  menu("mnuInsert_MakeAnchorList");
  box()->setSelStart(21);
  box()->setSelLength(20);
  menu("mnuInsert_MakeAnchorList");
  menu("mnuInsert_MakeAnchorList");  // again: one entry shows once
  EXPECT_EQ(lastMessage(), QStringLiteral("This string put in anchor list :\r\n\r\n<A HREF=\"%1#two\">two</A>")
                               .arg(QFileInfo(active()->Caption()).fileName()));
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("anchors.lst")); });
  QString caption, count;
  frmMakeAnchorList::setRunner([&](frmMakeAnchorList &w) {
    caption = w.windowTitle();
    count = w.Label2->text();
    w.cmdSave->click();
    w.cmdSelectAll->click();
    w.cmdOk->click();
  });
  setSource(QStringLiteral("X"), 1, 0);
  menu("mnuInsert_MakeAnchorList");
  EXPECT_EQ(caption, QStringLiteral("Anchor list file: (not yet saved!)"));
  EXPECT_EQ(count, QStringLiteral(" 2"));
  const QString untitled = QFileInfo(active()->Caption()).fileName();
  EXPECT_EQ(box()->text(), QStringLiteral("X<A HREF=\"%1#one\">one</A><BR>\r\n<A HREF=\"%1#two\">two</A><BR>\r\n").arg(untitled));
  QFile saved(path(QStringLiteral("anchors.lst")));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().count("\r\n"), 2);
  // Clear asks; loading the saved file brings the entries back.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  frmMakeAnchorList::setRunner([&](frmMakeAnchorList &w) {
    w.cmdClear->click();
    EXPECT_EQ(w.lstMakeAnchorList->count(), 0);
    w.cmdLoad->click();
    EXPECT_EQ(w.lstMakeAnchorList->count(), 2);
    w.cmdCancel->click();
  });
  menu("mnuInsert_MakeAnchorList");
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Clear list of  2 items ?")));
}

TEST_F(PagewrightToolsTest, AnchorListSavedAsUtf16LoadsByItsCharacters) {
  const QString text = QString::fromUtf8("; anchors\r\n<A HREF=\"s.htm#\xC3\xBC\">\xC3\xBC</A>\r\n\r\n"
                                         "<A HREF=\"s.htm#e\">\xF0\x9F\x98\x80</A>\r\n");
  QByteArray bytes("\xFF\xFE");
  for (const QChar c : text) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  writeFile(QStringLiteral("wide.lst"), bytes);
  toolState().AnchorListText.clear();
  toolState().AnchorListFile.clear();
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("wide.lst")); });
  QStringList shown;
  frmMakeAnchorList::setRunner([&](frmMakeAnchorList &w) {
    w.cmdLoad->click();
    for (int i = 0; i < w.lstMakeAnchorList->count(); ++i) shown << w.lstMakeAnchorList->item(i)->text();
    w.cmdSelectAll->click();
    w.cmdOk->click();
  });
  setSource(QStringLiteral("X"), 1, 0);
  menu("mnuInsert_MakeAnchorList");
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  const QStringList expected = {QString::fromUtf8("<A HREF=\"s.htm#\xC3\xBC\">\xC3\xBC</A>"),
                                QString::fromUtf8("<A HREF=\"s.htm#e\">\xF0\x9F\x98\x80</A>")};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(box()->text(), QStringLiteral("X") + expected[0] + QStringLiteral("<BR>\r\n") + expected[1] +
                               QStringLiteral("<BR>\r\n"));
  EXPECT_EQ(toolState().AnchorListFile, path(QStringLiteral("wide.lst")));
}

TEST_F(PagewrightToolsTest, AnchorListNamesOnlyAFileItCouldWriteOrRead) {
  toolState().AnchorListText = QStringLiteral("<A HREF=\"a.htm#x\">x</A>\r<A HREF=\"a.htm#y\">y</A>\r");
  toolState().AnchorListFile.clear();
  writeFile(QStringLiteral("plain"), "a regular file");
  writeFile(QStringLiteral("binary.lst"), QByteArray("one\0two", 7));
  struct Case {
    const char *file;  // what the file dialog answers
    bool save;
    int answer;  // to "Clear existing list ...", 0 when not asked
    QString message;  // how the last message begins
  };
  const QList<Case> cases = {
      {"plain/anchors.lst", true, 0, QString()},
      {"missing.lst", false, mb::Yes, QStringLiteral("Can't open file: ")},
      {"binary.lst", false, mb::Yes, QStringLiteral("Can't open file: ")},
  };
  for (const Case &c : cases) {
    const QString chosen = path(QLatin1String(c.file));
    setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return chosen; });
    prompts().clear();
    if (c.answer) prompts().queueAnswer(c.answer);
    QString caption;
    int count = -1;
    frmMakeAnchorList::setRunner([&](frmMakeAnchorList &w) {
      (c.save ? w.cmdSave : w.cmdLoad)->click();
      caption = w.windowTitle();
      count = w.lstMakeAnchorList->count();
      w.cmdCancel->click();
    });
    setSource(QStringLiteral("kept"), 4, 0);
    menu("mnuInsert_MakeAnchorList");
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.file;
    if (!c.message.isEmpty()) {
      EXPECT_TRUE(lastMessage().startsWith(c.message)) << c.file;
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("plain/anchors.lst"))));
    // Neither the window nor the next opening names the failed file, and a
    // list that could not be read takes no entry away.
    EXPECT_EQ(caption, QStringLiteral("Anchor list file: (not yet saved!)")) << c.file;
    EXPECT_EQ(count, 2) << c.file;
    EXPECT_TRUE(toolState().AnchorListFile.isEmpty()) << c.file;
    EXPECT_EQ(box()->text(), QStringLiteral("kept"));
  }
}

TEST_F(PagewrightToolsTest, PictureIsInsertedAndCopiedWholeAskingBeforeItReplaces) {
  QDir(folder()).mkdir(QStringLiteral("pics"));
  QDir(folder()).mkdir(QStringLiteral("site"));
  writeFile(QStringLiteral("pics/a\"<&.gif"), QByteArray(5000, 'g'));
  writeFile(QStringLiteral("site/a\"<&.gif"), "old");
  G().settings.setValue(90, path(QStringLiteral("pics")));
  G().settings.setValue(91, path(QStringLiteral("site")));
  G().settings.setValue(92, 1);
  G().settings.setValue(93, 1);
  setSource(QString(), 0, 0);
  // The first time No: the old file stays, so does the source.
  prompts().queueAnswer(mb::No);
  frmImage::setRunner([](frmImage &w) {
    EXPECT_EQ(w.currentFile(), QStringLiteral("a\"<&.gif"));
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_Picture");
  EXPECT_EQ(box()->text(),
            QStringLiteral("\r\n<img src=\"a&quot;&lt;&amp;.gif\" border=0 alt=\"a&quot;&lt;&amp;.gif\" height=\"450\" >\r\n"));
  EXPECT_EQ(QFileInfo(path(QStringLiteral("site/a\"<&.gif"))).size(), 3);
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("pics/a\"<&.gif"))));
  // Yes: the copy replaces it whole, the source goes.
  prompts().queueAnswer(mb::Yes);
  frmImage::setRunner([](frmImage &w) {
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_Picture");
  EXPECT_EQ(QFileInfo(path(QStringLiteral("site/a\"<&.gif"))).size(), 5000);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("pics/a\"<&.gif"))));
}

TEST_F(PagewrightToolsTest, PictureInItsOwnTargetFolderIsNeverDeleted) {
  QDir(folder()).mkdir(QStringLiteral("site"));
  writeFile(QStringLiteral("site/logo.gif"), "picture");
  G().settings.setValue(90, path(QStringLiteral("site")));
  G().settings.setValue(91, path(QStringLiteral("site/.")));
  G().settings.setValue(92, 1);
  G().settings.setValue(93, 1);
  frmImage::setRunner([](frmImage &w) {
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_Picture");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("site/logo.gif"))));
  EXPECT_TRUE(box()->text().contains(QStringLiteral("logo.gif")));
}

TEST_F(PagewrightToolsTest, PictureAndAnchorAddressesLeadToTheChosenFile) {
  QDir(folder()).mkdir(QStringLiteral("pics"));
  const QString name = QString::fromUtf8("B\xC3\xBCld #1 100%?.gif");
  writeFile(QStringLiteral("pics/") + name, "picture");
  G().settings.setValue(90, path(QStringLiteral("pics")));
  G().settings.setValue(92, 0);
  setSource(QString(), 0, 0);
  frmImage::setRunner([](frmImage &w) {
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_Picture");
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("src=\"([^\"]*)\" border=0 alt=\"([^\"]*)\"")).match(box()->text());
  ASSERT_TRUE(m.hasMatch()) << box()->text().toStdString();
  // The address, read by a browser against the page's folder, is the picture.
  const QUrl page = QUrl::fromLocalFile(path(QStringLiteral("pics")) + QLatin1Char('/'));
  EXPECT_EQ(page.resolved(QUrl(m.captured(1))).toLocalFile(), path(QStringLiteral("pics/")) + name);
  EXPECT_EQ(m.captured(2), name);
}


TEST_F(PagewrightToolsTest, PictureReachedTwiceUnderTheTargetIsNeitherReplacedNorDeleted) {
  // The target's file of that name is the picture itself under a second
  // name: replacing it and deleting the "source" would leave one copy at
  // best, none where the folder is mounted twice.
  QDir(folder()).mkdir(QStringLiteral("pics"));
  QDir(folder()).mkdir(QStringLiteral("site"));
  writeFile(QStringLiteral("pics/logo.gif"), "picture");
  ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("pics/logo.gif"))).constData(),
                   QFile::encodeName(path(QStringLiteral("site/logo.gif"))).constData()),
            0);
  G().settings.setValue(90, path(QStringLiteral("pics")));
  G().settings.setValue(91, path(QStringLiteral("site")));
  G().settings.setValue(92, 1);
  G().settings.setValue(93, 1);
  prompts().queueAnswer(mb::Yes);
  frmImage::setRunner([](frmImage &w) {
    w.cmdOk->click();
    w.cmdCancel->click();
  });
  menu("mnuInsert_Picture");
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_TRUE(box()->text().contains(QStringLiteral("logo.gif")));
  for (const char *name : {"pics/logo.gif", "site/logo.gif"}) {
    QFile f(path(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(f.readAll(), QByteArray("picture")) << name;
  }
}

TEST_F(PagewrightToolsTest, ScriptFileIsInsertedAndABinaryOneRefused) {
  writeFile(QStringLiteral("part.htm"), "<script>x()</script>");
  writeFile(QStringLiteral("data.htm"), QByteArray("ab\0cd", 5));
  QDir::setCurrent(folder());
  setSource(QStringLiteral("[]"), 1, 0);
  frmJava::setRunner([](frmJava &w) {
    auto *files = w.findChild<QListWidget *>(QStringLiteral("filFileName"));
    files->setCurrentItem(files->findItems(QStringLiteral("part.htm"), Qt::MatchExactly).value(0));
    w.cmdOk->click();
  });
  menu("mnuMacro_Java");
  EXPECT_EQ(box()->text(), QStringLiteral("[<script>x()</script>]"));
  frmJava::setRunner([](frmJava &w) {
    auto *files = w.findChild<QListWidget *>(QStringLiteral("filFileName"));
    files->setCurrentItem(files->findItems(QStringLiteral("data.htm"), Qt::MatchExactly).value(0));
    w.cmdOk->click();
  });
  menu("mnuMacro_Java");
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("binary"))) << lastMessage().toStdString();
  EXPECT_EQ(box()->text(), QStringLiteral("[<script>x()</script>]"));
  // A page in UTF-16 with its byte-order mark holds zero bytes and is text
  // all the same; the file itself is left as it was.
  const QByteArray wide("\xFF\xFE<\0b\0>\0\xE9\0<\0/\0b\0>\0", 18);
  writeFile(QStringLiteral("wide.htm"), wide);
  frmJava::setRunner([](frmJava &w) {
    auto *files = w.findChild<QListWidget *>(QStringLiteral("filFileName"));
    files->setCurrentItem(files->findItems(QStringLiteral("wide.htm"), Qt::MatchExactly).value(0));
    w.cmdOk->click();
  });
  prompts().clear();
  setSource(QStringLiteral("[]"), 1, 0);
  menu("mnuMacro_Java");
  EXPECT_TRUE(prompts().messages.isEmpty()) << lastMessage().toStdString();
  EXPECT_EQ(box()->text(), QStringLiteral("[<b>\u00E9</b>]"));
  QFile kept(path(QStringLiteral("wide.htm")));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), wide);
  setSource(QStringLiteral("[<script>x()</script>]"), 1, 0);
  // Accepted with no file chosen: the folder, which is no file to insert.
  frmJava::setRunner([](frmJava &w) {
    w.findChild<QListWidget *>(QStringLiteral("filFileName"))->setCurrentRow(-1);
    w.cmdOk->click();
  });
  prompts().clear();
  menu("mnuMacro_Java");
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Cannot read this file :"))) << lastMessage().toStdString();
  EXPECT_EQ(box()->text(), QStringLiteral("[<script>x()</script>]"));
}

TEST_F(PagewrightToolsTest, BodyDivisionRuleAndBanner) {
  setSource(QString(), 0, 0);
  frmRGBHex::setRunner([](frmRGBHex &w) {
    w.findChild<QPushButton *>(QStringLiteral("Picture14"))->click();
    w.cmdCopy->click();
  });
  frmBody::setRunner([](frmBody &w) {
    w.Picture2[0]->click();
    w.cmdOk->click();
  });
  menu("mnuFormat_Body");
  EXPECT_EQ(box()->text(), QStringLiteral("<body bgcolor=#FFFF00 text=Black link=Blue vlink=Navy alink=DodgeBlue>"));
  setSource(QStringLiteral("t"), 0, 1);
  frmDiv::setRunner([](frmDiv &w) {
    w.CoAlign->setCurrentText(QStringLiteral("Right"));
    w.cmdOk->click();
  });
  menu("mnuFormat_Align");
  EXPECT_EQ(box()->text(), QStringLiteral("<div align=Right>t</div>"));
  setSource(QString(), 0, 0);
  frmHR::setRunner([](frmHR &w) { w.cmdOk->click(); });
  menu("mnuFormat_HorizLine");
  EXPECT_EQ(box()->text(), QStringLiteral("<hr width=50% size=8 color=Black align=Center>"));
  setSource(QString(), 0, 0);
  frmBanner::setRunner([](frmBanner &w) {
    w.txtFontSize->setText(QStringLiteral("12"));
    w.cmdOk->click();
  });
  menu("mnuFormat_Banner");
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("<TABLE align=Center>")));
  EXPECT_TRUE(box()->text().contains(QStringLiteral("<FONT size=9 color=Black>")));
}

// The banner's font size from its window: what is no number goes in as 1,
// never as the word typed.
TEST_F(PagewrightToolsTest, TheBannerTakesNoWordForItsFontSize) {
  for (const char *typed : {"nan", "inf"}) {
    setSource(QString(), 0, 0);
    frmBanner::setRunner([typed](frmBanner &w) {
      w.txtFontSize->setText(QString::fromLatin1(typed));
      w.cmdOk->click();
    });
    menu("mnuFormat_Banner");
    EXPECT_TRUE(box()->text().contains(QStringLiteral("<FONT size=1 color=Black>"))) << box()->text().toStdString();
  }
}

// A tool's insertion is a step of its own to undo: undoing it takes back
// the tag and leaves the text typed before it.
TEST_F(PagewrightToolsTest, UndoTakesBackAToolsInsertionAloneNotTheTypingBeforeIt) {
  G().settings.setValue(line::SyntaxColouringOn, 0);
  frmHR::setRunner([](frmHR &w) { w.cmdOk->click(); });
  frmDiv::setRunner([](frmDiv &w) { w.cmdOk->click(); });
  frmTables::setRunner([](frmTables &w) {
    w.pic_array[0]->click();
    w.cmdMake->click();
  });
  frmBanner::setRunner([](frmBanner &w) { w.cmdOk->click(); });
  for (const char *command : {"mnuFormat_HorizLine", "mnuFormat_Align", "mnuFormat_Table", "mnuFormat_Banner"}) {
    setSource(QString(), 0, 0);
    box()->editor()->document()->clearUndoRedoStacks();
    type(QString::fromUtf8("Gr\u00FC\u00DFe & <"));
    // The division wraps what is selected.
    if (QLatin1String(command) == QLatin1String("mnuFormat_Align")) {
      box()->setSelStart(2);
      box()->setSelLength(3);
    }
    menu(command);
    ASSERT_NE(box()->text(), QString::fromUtf8("Gr\u00FC\u00DFe & <")) << command;
    box()->editor()->undo();
    EXPECT_EQ(box()->text(), QString::fromUtf8("Gr\u00FC\u00DFe & <")) << command;
  }
}

TEST_F(PagewrightToolsTest, BodyPictureWithABlankInItsNameKeepsTheTagWhole) {
  setSource(QString(), 0, 0);
  G().settings.setValue(41, 0);
  setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
    if (r.title == QStringLiteral("Open")) return path(QStringLiteral("my \"best\" photo.jpg"));
    return std::nullopt;
  });
  frmBody::setRunner([](frmBody &w) {
    w.cmdOpen->click();
    w.cmdOk->click();
  });
  menu("mnuFormat_Body");
  EXPECT_EQ(box()->text(), QStringLiteral("<body background=\"my &quot;best&quot; photo.jpg\" bgcolor=White text=Black "
                                          "link=Blue vlink=Navy alink=DodgeBlue>"));
}

TEST_F(PagewrightToolsTest, AnchorListWindowOpensOnlyOverTheShownSource) {
  toolState().AnchorListText = QStringLiteral("<A HREF=\"a.htm#x\">x</A>\r");
  setSource(QStringLiteral("kept"), 4, 0);
  bool opened = false;
  frmMakeAnchorList::setRunner([&](frmMakeAnchorList &w) {
    opened = true;
    w.cmdSelectAll->click();
    w.cmdOk->click();
  });
  for (const int v : {view::TextPad, view::WebPage}) {
    active()->selectTab(v);
    prompts().clear();
    menu("mnuInsert_MakeAnchorList");
    EXPECT_FALSE(opened) << v;
    EXPECT_EQ(lastMessage(), kToolViewWarning) << v;
    EXPECT_EQ(box()->text(), QStringLiteral("kept")) << v;
  }
  active()->selectTab(view::Source);
  setSource(QStringLiteral("kept"), 4, 0);
  menu("mnuInsert_MakeAnchorList");
  EXPECT_TRUE(opened);
  EXPECT_EQ(box()->text(), QStringLiteral("kept<A HREF=\"a.htm#x\">x</A><BR>"));
}

TEST_F(PagewrightToolsTest, TableBuilderTakesTheWholeSelectionAndMarksOnlyAnInsertion) {
  setSource(QStringLiteral("a\tb\r\nc\td"), 0, 9);
  box()->setDataChanged(false);
  frmTables::setRunner([](frmTables &w) { w.cmdCancel->click(); });
  menu("mnuFormat_Table");
  EXPECT_FALSE(box()->dataChanged());
  QString rows;
  frmTables::setRunner([&](frmTables &w) {
    rows = w.lblRows2->text();
    w.cmdMake->click();
  });
  menu("mnuFormat_Table");
  EXPECT_EQ(rows, QStringLiteral("2"));
  EXPECT_TRUE(box()->dataChanged());
  EXPECT_TRUE(box()->text().contains(QStringLiteral("\t\td\r\n")));
  EXPECT_TRUE(box()->text().endsWith(QStringLiteral("</TABLE>\r\na\tb\r\nc\td")));
  // Grid clicks outside the selection's table: empty cells.
  setSource(QString(), 0, 0);
  frmTables::setRunner([](frmTables &w) {
    w.pic_array[143]->click();
    EXPECT_EQ(w.lblRows->text(), QStringLiteral("12"));
    w.pic_array[0]->click();
    w.cmdMake->click();
  });
  menu("mnuFormat_Table");
  EXPECT_EQ(box()->text().count(QStringLiteral("&mdash;")), 1);
}

TEST_F(PagewrightToolsTest, TextPadAsHtmlOnTheClipboardFromItsMenuAndKey) {
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QStringLiteral("First\r\n#bar\r\n#image: logo.gif#\r\nDot\u00B7here \u4E2D"));
  G().settings.setValue(70, 1);
  menu("mnuTextPad_SaveToMemory");
  const QString html = QApplication::clipboard()->text();
  EXPECT_TRUE(html.contains(QStringLiteral("<HR>")));
  EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"logo.gif\">")));
  EXPECT_TRUE(html.contains(QStringLiteral("Dot&nbsp;here \u4E2D")));
  EXPECT_FALSE(html.contains(QStringLiteral("<body")));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Current text saved to Windows clipboard as HTML text.")));
  // The selection variant with nothing selected: an empty body.
  active()->TxtPad->setSelStart(0);
  menu("mnuTextPad_SelectionToClip");
  EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("First")));
  // Ctrl+Alt+B in the pad: the whole text.
  QApplication::clipboard()->clear();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  QApplication::sendEvent(active()->TxtPad->editor(), &press);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("First")));
  // A selection: its markers expanded, and nothing of Qt's own fragment comments.
  active()->TxtPad->setText(QStringLiteral("Before #back: sky.jpg# after"));
  active()->TxtPad->setSelStart(7);
  active()->TxtPad->setSelLength(15);
  menu("mnuTextPad_SelectionToClip");
  const QString part = QApplication::clipboard()->text();
  EXPECT_TRUE(part.contains(QStringLiteral("<body background=\"sky.jpg\">"))) << part.toStdString();
  EXPECT_FALSE(part.contains(QStringLiteral("Fragment"))) << part.toStdString();
  EXPECT_FALSE(part.contains(QStringLiteral("Before"))) << part.toStdString();
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Current selection saved to Windows clipboard as HTML text.")));
  // In the source view: only the warning.
  active()->selectTab(view::Source);
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  active()->runClack(QStringLiteral("mnuTextPad_SaveToMemory_Clack"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
  EXPECT_EQ(lastMessage(), kToolViewWarning);
}

// The pad's blanks and tabs reach the page: its paragraphs keep them by a
// rule of their own, the head that held it being cut away; and with
// nothing selected the selection variant puts an empty body there.
TEST_F(PagewrightToolsTest, TextPadAsHtmlKeepsItsBlanksAndAnEmptySelectionIsAnEmptyBody) {
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QString::fromUtf8("a   b\tc & <d> \"e\" \u0416 \U0001F600\r\n  indented"));
  menu("mnuTextPad_SaveToMemory");
  const QString html = QApplication::clipboard()->text();
  // Read as a page, the text is every character the pad holds (the line
  // end after the body's last paragraph shows as a blank).
  QTextDocument page;
  page.setHtml(html);
  EXPECT_EQ(page.toPlainText().trimmed(), QString::fromUtf8("a   b\tc & <d> \"e\" \u0416 \U0001F600\n  indented"))
      << html.toStdString();
  active()->TxtPad->setSelStart(3);
  menu("mnuTextPad_SelectionToClip");
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("\r\n"));
}

// A link of the pad to "#images" or "#bar" of a page is no marker: the
// markers are the pad's text, never a part of a tag, and a marker's name
// written in bold is the name without the bold's tags.
TEST_F(PagewrightToolsTest, TextPadMarkersAreTheTextsNeverPartOfATag) {
  active()->selectTab(view::TextPad);
  active()->TxtPad->setText(QString());
  active()->TxtPad->editor()->textCursor().insertHtml(QStringLiteral(
      "<p><a href=\"page.htm#images\">see</a> and <a href=\"x.htm#bar\">bar</a> "
      "<span style=\"color:#ff0000\">red</span> #image: <b>logo</b>.gif# end</p>"));
  menu("mnuTextPad_SaveToMemory");
  const QString html = QApplication::clipboard()->text();
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"page.htm#images\">"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("<a href=\"x.htm#bar\">"))) << html.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("red</span> <img src=\"logo.gif\"> end</p>"))) << html.toStdString();
  EXPECT_FALSE(html.contains(QStringLiteral("<HR>"))) << html.toStdString();
}

TEST_F(PagewrightToolsTest, ToolWindowsTakeTheUsersControlFont) {
  G().settings.setValue(line::UseControlFont, 1);
  G().settings.setValue(line::ControlFontName, QStringLiteral("Courier New"));
  G().settings.setValue(line::ControlFontSize, 15);
  int size = 0;
  frmAnchor::setRunner([&](frmAnchor &w) {
    size = w.cmdOk->font().pointSize();
    w.cmdCancel->click();
  });
  menu("mnuFormat_Anchor");
  EXPECT_EQ(size, 15);
}

TEST_F(PagewrightToolsTest, TheToolBarOpensTheTableBuilderAndTheQuickFontWindow) {
  setSource(QStringLiteral("x"), 0, 1);
  bool table = false, font = false;
  frmTables::setRunner([&](frmTables &w) {
    table = true;
    w.cmdCancel->click();
  });
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    font = true;
    w.cmdCancel->click();
  });
  frame->findChild<QToolButton *>(QStringLiteral("btnTable"))->click();
  frame->findChild<QToolButton *>(QStringLiteral("btnFont"))->click();
  EXPECT_TRUE(table);
  EXPECT_TRUE(font);
  EXPECT_EQ(box()->text(), QStringLiteral("x"));
  // In the web page view neither opens.
  table = font = false;
  active()->selectTab(view::WebPage);
  frame->findChild<QToolButton *>(QStringLiteral("btnTable"))->click();
  frame->findChild<QToolButton *>(QStringLiteral("btnFont"))->click();
  EXPECT_FALSE(table);
  EXPECT_FALSE(font);
  EXPECT_EQ(lastMessage(), kToolViewWarning);
}

TEST_F(PagewrightToolsTest, SmallToolWindowsOpenWideEnoughForTheirCaptions) {
  // Each window's caption and width, and the width its caption needs.
  struct Seen {
    QString caption;
    int width = 0, needed = 0;
  };
  QList<Seen> seen;
  const auto look = [&seen](QDialog &w) {
    seen.append({w.windowTitle(), w.width(), tools::captionWidth(&w)});
    w.reject();
  };
  frmDiv::setRunner(look);
  frmCaseConvert::setRunner(look);
  frmHR::setRunner(look);
  frmBanner::setRunner(look);
  frmEmail::setRunner(look);
  for (const char *command :
       {"mnuFormat_Align", "mnuEdit_CaseConvert", "mnuFormat_HorizLine", "mnuFormat_Banner", "mnuInsert_EmailAddress"}) {
    setSource(QStringLiteral("some text"), 0, 4);
    menu(command);
  }
  ASSERT_EQ(seen.size(), 5);
  for (const Seen &s : seen) EXPECT_GE(s.width, s.needed) << s.caption.toStdString();
  EXPECT_EQ(seen.at(0).caption, QStringLiteral("Specify text alignment"));
  EXPECT_EQ(seen.at(1).caption, QStringLiteral("Case conversion"));
}

}  // namespace
}  // namespace vh::pagewright::test
