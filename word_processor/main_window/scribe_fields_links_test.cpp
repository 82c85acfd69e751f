#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/documents/rtf_form_fields.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "word_processor/annotations/anchor_target_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeFieldsLinksTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    frmViewEditField::setRunner({});
    delete frmShowFootnote::current();
    setProgramStarter({});
    setUrlOpener({});
    setSuiteRootOverride(QString());
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  // A link field over `label` at the end of the text.
  static int addLink(TextControl *t, const QString &label, const QString &link) {
    t->setSelStart(t->textLength());
    t->setSelLength(0);
    t->setSelText(QStringLiteral(" "));
    t->setSelStart(t->textLength());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldType(1);
    t->setFieldTypeData(link);
    return id;
  }
  // A text field over `label` at the end of the text, on a line of its own.
  static int addNote(TextControl *t, const QString &label, const QString &data) {
    t->setSelStart(t->textLength());
    t->setSelLength(0);
    t->setSelText(QStringLiteral("\r\n"));
    t->setSelStart(t->textLength());
    const int id = t->fieldInsert(label);
    t->setFieldCurrent(id);
    t->setFieldType(0);
    t->setFieldData(data);
    return id;
  }
  // Shown as the program shows it, so its first showing lists the fields.
  static void showList(frmListFields &w) {
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    QApplication::setActiveWindow(&w);
  }
  static void clickRow(frmListFields &w, int row) {
    w.igFields->setCurrentCell(row, 1);
    const QRect cell = w.igFields->visualRect(w.igFields->model()->index(row, 1));
    QTest::mouseClick(w.igFields->viewport(), Qt::LeftButton, {}, cell.center());
  }
  static QString lastText() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
};

// A click on a link field shows its contents window with a web address
// coded as UTF-8; the user's Write back puts the label into the field's
// text and the link back as UTF-8, and the document is altered.  Going
// to the link starts the browser with the link as its one argument.
TEST_F(ScribeFieldsLinksTest, AClickedLinkIsShownFollowedAndWrittenBack) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const int id = addLink(t, QStringLiteral("site"), QString::fromUtf8("https://a.org/m\xC3\xBC" "de"));
  t->setDataChanged(false);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  Host::current().keepValue(QStringLiteral("UseBrowserProgram"), 1);
  Host::current().keepValue(QStringLiteral("BrowserProgram"), QStringLiteral("/usr/bin/browser"));
  QString shown;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    shown = w.txtHyperLink->text();
    w.mnuGotoLink_Click();
    w.txtHyperLabel->setText(QStringLiteral("the site"));
    w.txtHyperLink->setText(QStringLiteral("https://a.org/\"q\"%FC"));
    w.mnuWrite_Click();
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_EQ(shown, QStringLiteral("https://a.org/m%C3%BCde"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("/usr/bin/browser"));
  EXPECT_EQ(started[0].arguments, QStringList{QStringLiteral("https://a.org/m%C3%BCde")});
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("the site"));
  EXPECT_EQ(t->fieldType(), 1);
  EXPECT_EQ(t->fieldTypeData(), QStringLiteral("https://a.org/\"q\"%C3%BC"));
  EXPECT_TRUE(t->dataChanged());
  EXPECT_FALSE(Host::current().value(QStringLiteral("FieldTextTarget")).isValid());
}

// A percent sign that belongs to a link's own name stays through showing,
// "Link to &Hex" and Write back: a path names the same file, a web address
// keeps its coded blank.
TEST_F(ScribeFieldsLinksTest, PercentCodesOfTheLinksOwnNameSurviveWriteBack) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  for (const QString &link : {QStringLiteral("/texts/50%25 off%20list.pdf"), QStringLiteral("https://a.org/a%20b?q=%41")}) {
    const int id = addLink(t, QStringLiteral("site"), link);
    t->setDataChanged(false);
    QString shown, coded;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
      shown = w.txtHyperLink->text();
      w.mnuAscToHex_Click();
      coded = w.txtHyperLink->text();
      w.mnuWrite_Click();
      w.close();
    });
    Q_EMIT t->FieldClicked(id);
    EXPECT_EQ(shown, link);
    EXPECT_EQ(coded, link);
    t->setFieldCurrent(id);
    EXPECT_EQ(t->fieldTypeData(), link);
    EXPECT_TRUE(t->dataChanged());
  }
}

// Ctrl+Insert lists the fields; Delete of both ticked rows removes them
// from the last to the first, keeps their words, and the caret ends on
// the first.
TEST_F(ScribeFieldsLinksTest, TheFieldsListDeletesTheChosenFieldsKeepingTheirWords) {
  start(writeFile(QStringLiteral("text.txt"), "Words"));
  TextControl *t = active()->TXTextControl1;
  addLink(t, QStringLiteral("one"), QStringLiteral("https://one.org"));
  addLink(t, QStringLiteral("two"), QStringLiteral("/texts/two.pdf"));
  const QString before = t->text();
  int rows = -1;
  frmListFields::setRunner([&](frmListFields &w) {
    w.BuildFieldList();
    rows = w.igFields->rowCount();
    w.SelectAll();
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete_Click();
    w.cmdCancel_Click();
  });
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(rows, 2);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete 2 field(s) from text (labels remain) ?\t"));
  EXPECT_EQ(t->fieldNext(0), 0);
  EXPECT_EQ(t->text(), before);
}

// "&Toggle type" hands a web address to the file handling and back; an
// empty label names the handling shown and is never written into the field.
TEST_F(ScribeFieldsLinksTest, ToggleTypeSwitchesTheHandlingOfTheLink) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const int id = addLink(t, QStringLiteral("site"), QStringLiteral("https://a.org/page"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  Host::current().keepValue(QStringLiteral("UseBrowserProgram"), 1);
  Host::current().keepValue(QStringLiteral("BrowserProgram"), QStringLiteral("/usr/bin/browser"));
  bool goShown = false, loadShownAfter = false;
  QString fileLabel, webLabel;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    goShown = !w.cmdGotoLink->isHidden();
    QAction *toggle = nullptr;
    for (QAction *a : w.menuBar->actions())
      if (a->text() == QStringLiteral("&Toggle type")) toggle = a;
    ASSERT_TRUE(toggle);
    w.txtHyperLabel->clear();
    toggle->trigger();
    loadShownAfter = !w.cmdLoadFile->isHidden() && w.cmdGotoLink->isHidden();
    fileLabel = w.txtHyperLabel->text();
    prompts().clear();
    w.mnuGotoLink_Click();  // as a file: no such file, said; no browser
    w.cmdToggleActiveButton->click();
    webLabel = w.txtHyperLabel->text();
    w.mnuWrite_Click();
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_TRUE(goShown);
  EXPECT_TRUE(loadShownAfter);
  EXPECT_EQ(fileLabel, QStringLiteral("( File name )"));
  EXPECT_EQ(webLabel, QStringLiteral("( URL )"));
  EXPECT_TRUE(started.isEmpty());
  EXPECT_FALSE(prompts().messages.isEmpty());
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("site"));
}

// Ctrl+Alt+F7 browses the anchors: the first row's anchor shows its target
// at once, a target row is said to be no anchor, and "&Anchors-Targets"
// switches the browsing off.
TEST_F(ScribeFieldsLinksTest, BrowsingAnchorsShowsTheTargetOfEachAnchorRow) {
  start(writeFile(QStringLiteral("text.txt"), "Text with an anchor"));
  main->show();
  TextControl *t = active()->TXTextControl1;
  const int anchor = addNote(t, QStringLiteral("[1]"), QStringLiteral("AX-S1-1"));
  addNote(t, QStringLiteral("1."), QStringLiteral("TX-S1-1"));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral(" The note text."));
  QString firstTag, afterOff;
  int shownAnchor = 0;
  bool browsing = false, stillBrowsing = true;
  frmListFields::setRunner([&](frmListFields &w) {
    showList(w);
    browsing = w.anchorBrowse();
    if (frmShowFootnote *f = frmShowFootnote::current()) firstTag = f->txtText->text();
    shownAnchor = Host::current().value(QStringLiteral("AnchorFieldNumber")).toInt();
    prompts().clear();
    clickRow(w, 1);
    afterOff = lastText();
    QAction *anchors = w.findChild<QAction *>(QStringLiteral("mnuAnchorsTargets"));
    ASSERT_TRUE(anchors);
    prompts().queueAnswer(mb::No);
    anchors->trigger();
    stillBrowsing = w.anchorBrowse();
    w.cmdCancel_Click();
  });
  QTest::keyClick(t->editor(), Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(browsing);
  EXPECT_EQ(firstTag, QStringLiteral("AX-S1-1"));
  EXPECT_EQ(shownAnchor, anchor);
  EXPECT_EQ(afterOff, QStringLiteral("Field not an anchor placeholder."));
  EXPECT_TRUE(lastText().startsWith(QStringLiteral("Browse anchors/targets when moving in grid?\r\n\r\nCurrent value = YES")));
  EXPECT_FALSE(stillBrowsing);
}

// F5 in the list edits the field at the document's caret (the row shown)
// in the field editor; the list then shows the new label and the document
// is altered.
TEST_F(ScribeFieldsLinksTest, EditFieldFromTextOpensTheFieldEditorOnTheRowsField) {
  start(writeFile(QStringLiteral("text.txt"), "Words"));
  main->show();
  TextControl *t = active()->TXTextControl1;
  addNote(t, QStringLiteral("first"), QStringLiteral("one"));
  addNote(t, QStringLiteral("second"), QStringLiteral("two"));
  t->setDataChanged(false);
  QString edited, listed;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    edited = e.txtFieldLabel->text();
    e.txtFieldLabel->setText(QStringLiteral("renamed"));
    e.mnuWriteBack_Click();
    e.close();
  });
  frmListFields::setRunner([&](frmListFields &w) {
    showList(w);
    clickRow(w, 1);
    QTest::keyClick(w.igFields, Qt::Key_F5);
    listed = w.igFields->item(1, 1) ? w.igFields->item(1, 1)->text() : QString();
    w.cmdCancel_Click();
  });
  QTest::keyClick(t->editor(), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(edited, QStringLiteral("second"));
  EXPECT_EQ(listed, QStringLiteral("renamed"));
  QStringList labels;
  for (int id = t->fieldNext(0); id; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    labels << t->fieldText();
  }
  EXPECT_EQ(labels, QStringList({QStringLiteral("first"), QStringLiteral("renamed")}));
  EXPECT_TRUE(t->dataChanged());
  EXPECT_FALSE(Host::current().showSharedWindow(QStringLiteral("FieldListEditField")));
}

// An address by its look (".com" without "www." or a scheme) shows the web
// handling, and "&Goto link" hands it to the browser as an address; it is
// never taken for a program or a missing file.
TEST_F(ScribeFieldsLinksTest, AnAddressByItsLookGoesToTheBrowser) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  for (const QString &link : {QStringLiteral("example.com"), QStringLiteral("shop.example.com/caf%C3%A9?a=1#top")}) {
    const int id = addLink(t, QStringLiteral("site"), link);
    bool web = false;
    QStringList said;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
      web = !w.cmdGotoLink->isHidden() && w.cmdLoadFile->isHidden();
      prompts().clear();
      QTest::keyClick(w.txtHyperLink, Qt::Key_Return);
      for (const auto &m : prompts().messages) said << m.text;
      w.close();
    });
    Q_EMIT t->FieldClicked(id);
    EXPECT_TRUE(web) << link.toStdString();
    EXPECT_TRUE(said.isEmpty()) << said.join(QStringLiteral(" / ")).toStdString();
  }
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("http://example.com")));
  EXPECT_EQ(opened[1], QUrl(QStringLiteral("http://shop.example.com/caf%C3%A9?a=1#top")));
}

// "Get &file" asks under its own title in both windows: "Select file" in
// the field editor, "Select file to load" in the link window; the editor's
// link option says what a link holds, and its fonts stand in "&Edit".
TEST_F(ScribeFieldsLinksTest, TheFileChoicesOfTheFieldWindowsAskUnderTheirTitles) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const int id = addLink(t, QStringLiteral("site"), QStringLiteral("https://a.org/"));
  QStringList titles;
  setTextWindowPicker([&](const TextWindowPick &p) -> std::optional<QString> {
    titles << p.title;
    return std::nullopt;
  });
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    for (QAction *a : w.menuBar->actions())
      if (a->text() == QLatin1String("Get &file")) a->trigger();
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  QString linkOption;
  QStringList editMenu;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    linkOption = e.optHyperlink->text();
    for (QAction *top : e.menuBar->actions())
      if (top->text() == QLatin1String("&Edit") && top->menu())
        for (QAction *a : top->menu()->actions())
          if (!a->isSeparator()) editMenu << a->text();
    for (QAction *top : e.menuBar->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == QLatin1String("&Get file for field")) a->trigger();
    e.close();
  });
  t->setSelStart(t->textLength() - 1);
  QTest::keyClick(t->editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(titles, QStringList({QStringLiteral("Select file to load"), QStringLiteral("Select file")}));
  EXPECT_EQ(linkOption, QStringLiteral("&Hyperlink (internet address or file name)"));
  EXPECT_EQ(editMenu, QStringList({QStringLiteral("&Write back changes"), QStringLiteral("Create &new field"),
                                   QStringLiteral("&Get file for field"), QStringLiteral("&Font for link"),
                                   QStringLiteral("Font for &edit window"), QStringLiteral("&Unicode table"),
                                   QStringLiteral("&Ascii table")}));
}

// The editor's colours go to the field's own letters only, also where its
// label holds characters beyond the basic plane: the words after it keep
// their look through "&Update colours in text" and "&Write back changes".
TEST_F(ScribeFieldsLinksTest, TheFieldEditorColoursOnlyTheFieldsOwnLetters) {
  start(writeFile(QStringLiteral("text.txt"), "Before "));
  TextControl *t = active()->TXTextControl1;
  const QString smile = QString::fromUtf8("\xF0\x9F\x99\x82");
  t->setSelStart(t->textLength());
  const int id = t->fieldInsert(smile + smile + smile);
  t->setFieldCurrent(id);
  t->setFieldData(QStringLiteral("note"));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral("after words"));
  const int after = t->textLength() - 11;
  auto paint = [&] {
    t->setSelStart(after);
    t->setSelLength(11);
    t->setForeColor(0x0000FF);
    t->setTextBkColor(0x00FFFF);
  };
  auto expectKept = [&](const char *step) {
    for (int p = after; p < after + 11; ++p) {
      t->setSelStart(p);
      t->setSelLength(1);
      EXPECT_EQ(t->foreColor(), 0x0000FF) << step << " " << p;
      EXPECT_EQ(t->textBkColor(), 0x00FFFF) << step << " " << p;
    }
  };
  paint();
  Host::current().keepValue(QStringLiteral("TextFieldForeColour"), 0x008000);
  Host::current().keepValue(QStringLiteral("TextFieldBackColour"), 0xF0F0F0);
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    for (QAction *top : e.menuBar->actions())
      if (top->menu())
        for (QAction *a : top->menu()->actions())
          if (a->text() == QLatin1String("&Update colours in text")) a->trigger();
    e.close();
  });
  t->setSelStart(after - 1);
  QTest::keyClick(t->editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  expectKept("update");
  // A label twice as long as the old one, all beyond the basic plane.
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    e.txtFieldLabel->setText(smile.repeated(6));
    e.mnuWriteBack_Click();
  });
  t->setSelStart(after - 1);
  QTest::keyClick(t->editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  const int moved = after + 3;
  t->setFieldCurrent(t->fieldNext(0));
  ASSERT_EQ(t->fieldText(), smile.repeated(6));
  EXPECT_EQ(t->text(), QStringLiteral("Before ") + smile.repeated(6) + QStringLiteral("after words"));
  for (int p = moved; p < moved + 11; ++p) {
    t->setSelStart(p);
    t->setSelLength(1);
    EXPECT_EQ(t->foreColor(), 0x0000FF) << "write back " << p;
    EXPECT_EQ(t->textBkColor(), 0x00FFFF) << "write back " << p;
  }
}

// A click on a link to a text that is not there says so by its name and
// opens no empty window under that name; the link window's Load gives a
// text that is there to the suite's text editor, named whole.
TEST_F(ScribeFieldsLinksTest, AClickedLinkToAMissingTextSaysSoAndATextThereGoesToTheTextEditor) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const QString missing = path(QString::fromUtf8("gone #1 \xC3\xA4.txt"));
  const int id = addLink(t, QStringLiteral("gone"), missing);
  int windows = 0;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    ++windows;
    w.close();
  });
  prompts().clear();
  Q_EMIT t->FieldClicked(id);
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(windows, 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains(missing)) << prompts().messages.last().text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(missing));

  const QString there = writeFile(QString::fromUtf8("a b %20 #.lst"), "one\r\n");
  const QString workbench = writeFile(QStringLiteral("suite/VH_Workbench/VH_Workbench"), "#!/bin/sh\n");
  QFile::setPermissions(workbench, QFile::permissions(workbench) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path(QStringLiteral("suite")));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const int listed = addLink(t, QStringLiteral("list"), QStringLiteral("https://a.org/"));
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    w.txtHyperLink->setText(there);
    w.mnuToggleType_Click();
    w.mnuGotoLink_Click();
    w.close();
  });
  Q_EMIT t->FieldClicked(listed);
  ASSERT_EQ(started.size(), 1);
  EXPECT_TRUE(started[0].program == workbench) << started[0].program.toStdString();
  EXPECT_TRUE(started[0].arguments.contains(there)) << started[0].arguments.join(QStringLiteral("|")).toStdString();
}

// Written back from the field editor, a link to a target of the text and
// a form field keep their kind and the data the editor does not show: the
// link still leads to its target, the check box is still a checked box.
TEST_F(ScribeFieldsLinksTest, WriteBackKeepsAnInternalLinkAndAFormFieldWhatTheyAre) {
  start(writeFile(QStringLiteral("text.txt"), "Contents "));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(t->textLength());
  const int toc = t->fieldInsert(QStringLiteral("Chapter"));
  t->setFieldCurrent(toc);
  t->setFieldType(2);
  t->setFieldData(QStringLiteral("ToC_7"));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral(" box "));
  t->setSelStart(t->textLength());
  ASSERT_GT(t->formFieldInsert(rtf::kFormCheckBox), 0);
  rtf::FormField box = rtf::formFieldFromData(rtf::kFormCheckBox, t->fieldData());
  box.checked = true;
  t->setFieldData(rtf::formFieldData(box));
  const QString boxData = t->fieldData();
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    if (e.txtFieldLabel->text() == QLatin1String("Chapter")) e.txtFieldLabel->setText(QString::fromUtf8("Kapitel \xC3\xBC"));
    e.mnuWriteBack_Click();
  });
  t->setSelStart(QStringLiteral("Contents C").size());
  QTest::keyClick(t->editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  t->setSelStart(t->textLength());
  QTest::keyClick(t->editor(), Qt::Key_F2, Qt::ShiftModifier | Qt::AltModifier);
  QStringList seen;
  for (int id = t->fieldNext(0); id; id = t->fieldNext(id)) {
    t->setFieldCurrent(id);
    seen << QString::number(t->fieldType()) + QLatin1Char(' ') + t->fieldText();
    if (t->fieldType() == 2) EXPECT_EQ(t->fieldData(), QStringLiteral("ToC_7"));
    if (t->fieldType() == rtf::kFormCheckBox) EXPECT_EQ(t->fieldData(), boxData);
  }
  EXPECT_EQ(seen, QStringList({QString::fromUtf8("2 Kapitel \xC3\xBC"), QStringLiteral("14 \u2610")}));
}

// A link to a picture shows the file handling: Enter gives it to the
// picture viewer, named whole, even while the browser is chosen for web
// links; Enter with Ctrl or Alt goes nowhere.
TEST_F(ScribeFieldsLinksTest, APictureLinkIsAFileForThePictureViewer) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  QDir().mkpath(path(QStringLiteral("p q")));
  const QString picture = writeFile(QString::fromUtf8("p q/B\xC3\xA4r #2 %41.PNG"), "png");
  const QString viewer = writeFile(QStringLiteral("suite/VH_Shelver/PixelGlance/PixelGlance"), "#!/bin/sh\n");
  QFile::setPermissions(viewer, QFile::permissions(viewer) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path(QStringLiteral("suite")));
  Host::current().keepValue(QStringLiteral("UseBrowserProgram"), 1);
  Host::current().keepValue(QStringLiteral("BrowserProgram"), QStringLiteral("/usr/bin/browser"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const int id = addLink(t, QStringLiteral("picture"), picture);
  bool fileShown = false;
  int startedOnHeldEnter = -1;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    fileShown = !w.cmdLoadFile->isHidden() && w.cmdGotoLink->isHidden();
    QTest::keyClick(w.txtHyperLink, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(w.txtHyperLabel, Qt::Key_Return, Qt::AltModifier);
    startedOnHeldEnter = int(started.size());
    QTest::keyClick(w.txtHyperLink, Qt::Key_Return);
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_TRUE(fileShown);
  EXPECT_EQ(startedOnHeldEnter, 0);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, viewer);
  EXPECT_EQ(started[0].arguments, QStringList{picture});
}

// "Use this browser when going to a weblink" is on or off: a click ticks
// it and keeps 1, "&Goto link" then starts the browser; a second click
// clears it and keeps 0, and the address goes to the desktop's browser.
TEST_F(ScribeFieldsLinksTest, TheBrowserChoiceIsOnOrOffAndAWebLinkAlwaysGoesSomewhere) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  Host::current().keepValue(QStringLiteral("BrowserProgram"), QStringLiteral("/usr/bin/browser"));
  Host::current().keepValue(QStringLiteral("UseBrowserProgram"), 0);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  const int id = addLink(t, QStringLiteral("site"), QStringLiteral("https://a.org/"));
  QList<int> kept;
  QList<Qt::CheckState> states;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    for (int i = 0; i < 2; ++i) {
      w.chkWhichBrowser->click();
      states << w.chkWhichBrowser->checkState();
      kept << Host::current().keptValue(QStringLiteral("UseBrowserProgram")).toInt();
      w.mnuGotoLink_Click();
    }
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_EQ(states, QList<Qt::CheckState>({Qt::Checked, Qt::Unchecked}));
  EXPECT_EQ(kept, QList<int>({1, 0}));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("/usr/bin/browser"));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://a.org/")));
  // A greyed choice kept from before counts as off.
  Host::current().keepValue(QStringLiteral("UseBrowserProgram"), 2);
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    states << w.chkWhichBrowser->checkState();
    w.mnuGotoLink_Click();
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  EXPECT_EQ(states.last(), Qt::Unchecked);
  EXPECT_EQ(opened.size(), 2);
}

// A link written on Windows ("X:\folder\name.txt") names the file the
// drive table finds there: a click opens that text.
TEST_F(ScribeFieldsLinksTest, ALinkInWindowsFormOpensTheFileTheDriveTableFinds) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const QString there = writeFile(QString::fromUtf8("w x/Gr\xC3\xBC\xC3\x9F #1.txt"), "greeting");
  const std::optional<Drive> drive = driveOfPath(there);
  ASSERT_TRUE(drive);
  const QString below = QDir(drive->root).relativeFilePath(there);
  const QString windows = QString(drive->letter) + QStringLiteral(":\\") + QString(below).replace(QLatin1Char('/'), QLatin1Char('\\'));
  const int id = addLink(t, QStringLiteral("greeting"), windows);
  QString shown;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    shown = w.FilePath;
    w.close();
  });
  prompts().clear();
  Q_EMIT t->FieldClicked(id);
  frm_RTF_HTM::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_EQ(shown, there) << windows.toStdString();
}

// The link window's "&Write back changes" goes back with one undo: label
// and link together.
TEST_F(ScribeFieldsLinksTest, OneUndoTakesBackAWrittenBackLink) {
  start(writeFile(QStringLiteral("text.txt"), "Some text"));
  TextControl *t = active()->TXTextControl1;
  const int id = addLink(t, QStringLiteral("site"), QStringLiteral("https://a.org/"));
  frmShowFieldContents::setRunner([&](frmShowFieldContents &w) {
    w.txtHyperLabel->setText(QString::fromUtf8("Seite \xC3\xBC"));
    w.txtHyperLink->setText(QStringLiteral("https://b.org/"));
    w.mnuWrite_Click();
    w.close();
  });
  Q_EMIT t->FieldClicked(id);
  t->setFieldCurrent(id);
  ASSERT_EQ(t->fieldTypeData(), QStringLiteral("https://b.org/"));
  main->action(QStringLiteral("mnuUndo"))->trigger();
  t->setFieldCurrent(id);
  EXPECT_EQ(t->fieldText(), QStringLiteral("site"));
  EXPECT_EQ(t->fieldTypeData(), QStringLiteral("https://a.org/"));
}

}  // namespace
}  // namespace vh::scribe
