#include "corpus/frame/internal_editor.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "corpus/frame/field_windows.h"
#include "corpus/frame/settings_window.h"
#include "common/core/window_placement.h"

#include <QAction>
#include <QTextDocument>
#include <QTextCharFormat>
#include <QTextCursor>
#include <memory>
#include <functional>
#include <QToolBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QClipboard>
#include <QLabel>
#include <QFileInfo>
#include <QFile>
#include <QDir>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "corpus/frame/corpus_settings.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/core/control_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/secondary_text_window.h"
#include "corpus/frame/corpus_host.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/storage_area.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class InternalEditorTest : public CorpusMainWindowTest {
 protected:
  void SetUp() override {
    CorpusMainWindowTest::SetUp();
    setSaveNoticePause(0);
  }
  void TearDown() override {
    frm_RTF_HTM::setRunner({});
    frm_RTF_HTM::setPreparer({});
    frmClipTmp::setRunner({});
    ClickOptions::setRunner({});
    TableFormatDialog::setRunner({});
    setColourDialog(nullptr);
    setSaveNoticePause(500);
    storageState() = StorageState{};
    editorRequest() = EditorRequest{};
    Host::install(nullptr);
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  // The main window on the sample with the program's host, storage area
  // and editor; `drive` runs in the editor that Ctrl+E's menu item opens.
  void startMain() {
    main = std::make_unique<CorpusMainWindow>();
    startOnSample(*main);
    host = std::make_unique<CorpusHost>(*main);
    Host::install(host.get());
    installStorageArea(*main);
    installInternalEditor(*main);
  }
  int withEditor(const std::function<void(frm_RTF_HTM &)> &drive) {
    if (!main) startMain();
    int opened = 0;
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
      ++opened;
      e.show();
      QApplication::setActiveWindow(&e);
      drive(e);
      if (e.isVisible()) {
        e.clearAltered();
        e.close();
      }
    });
    main->menuAction("Open internal text &editor")->trigger();
    return opened;
  }
  static void type(frm_RTF_HTM &e, const QString &text) { QTest::keyClicks(e.ThisTextCtrl->editor(), text); }
  // The label at `at` made a field: a text field with data, or a link (kind 1) to it.
  static void makeField(TextControl &t, int at, const QString &label, int kind, const QString &data) {
    t.setSelStart(at);
    t.setSelLength(int(label.size()));
    t.setSelText(QString());
    const int id = t.fieldInsert(QString());
    t.setFieldCurrent(id);
    t.setFieldText(label);
    t.setFieldType(kind);
    if (kind == 0) t.setFieldData(data);
    else t.setFieldTypeData(data);
  }
  std::unique_ptr<CorpusMainWindow> main;
  std::unique_ptr<CorpusHost> host;
};

// Ctrl+E's command opens a new text, once; its storage command hands the
// selection to the storage area, whose insert puts the contents back into
// the editor's text.
TEST_F(InternalEditorTest, NewTextOneAtATimeWithTheStorageAreaBehindIt) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installInternalEditor(w);
  storageState().contents.clear();
  int editors = 0;
  QString title, storageText, editorAfter;
  int storageMode = -2;
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    storageMode = storageState().mode;
    storageText = s.rtfClipboard->text();
    EXPECT_TRUE(s.cmdInsert->isEnabled());
    prompts().queueAnswer(mb::Yes);
    s.cmdInsert->click();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    ++editors;
    title = e.windowTitle();
    storageState().altered = 0;
    e.ThisTextCtrl->setText("alpha beta");
    EXPECT_EQ(storageState().altered, 1);
    // A second Ctrl+E finds this editor open.
    w.menuAction("Open internal text &editor")->trigger();
    e.ThisTextCtrl->setSelStart(6);
    e.ThisTextCtrl->setSelLength(4);
    e.CumulativeClipboard();
    editorAfter = e.ThisTextCtrl->text();
    e.clearAltered();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(title, "Untitled.rtf");
  EXPECT_EQ(storageMode, storagemode::AddRtf);
  EXPECT_TRUE(storageText.startsWith("beta")) << storageText.toStdString();
  EXPECT_EQ(storageState().altered, 1);
  // The whole storage went in where "beta" was selected.
  EXPECT_TRUE(editorAfter.startsWith("alpha beta")) << editorAfter.toStdString();
  EXPECT_TRUE(editorAfter.contains("+-+-+-")) << editorAfter.toStdString();
  EXPECT_EQ(openEditorText(), nullptr);
}

// "Insert selection" puts only what is selected in the storage area into the
// editor: with nothing selected there the editor's text stays as it was.
TEST_F(InternalEditorTest, InsertSelectionFromTheStorageAreaTakesOnlyTheSelection) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installInternalEditor(w);
  storageState().contents.clear();
  QStringList afterInserts;
  int selectFrom = 0, selectLength = 0;
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    s.show();
    QApplication::setActiveWindow(&s);
    s.rtfClipboard->setText("stored words");
    s.rtfClipboard->setSelStart(selectFrom);
    s.rtfClipboard->setSelLength(selectLength);
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(s.rtfClipboard->editor(), Qt::Key_L, Qt::ControlModifier);
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    e.show();
    QApplication::setActiveWindow(&e);
    e.ThisTextCtrl->setText("alpha beta");
    e.ThisTextCtrl->setSelStart(6);
    e.ThisTextCtrl->setSelLength(4);
    selectFrom = 3;
    e.CumulativeClipboard();
    afterInserts << e.ThisTextCtrl->text();
    e.ThisTextCtrl->setSelStart(6);
    e.ThisTextCtrl->setSelLength(4);
    selectFrom = 0;
    selectLength = 6;
    e.CumulativeClipboard();
    afterInserts << e.ThisTextCtrl->text();
    e.clearAltered();
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(afterInserts, (QStringList{"alpha beta", "alpha stored"}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Insert selected contents into current text ?");
}

// Opened from the storage area, the editor's "Storage" button and Ctrl+G
// say that the storage area is open beneath it, and the selection handed
// over is not left for a later opening.
TEST_F(InternalEditorTest, StorageCommandsOfAnEditorOpenedFromTheStorageAreaSaySo) {
  startMain();
  int editors = 0, storage = 0;
  QStringList said;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    ++editors;
    e.show();
    QApplication::setActiveWindow(&e);
    type(e, "picked");
    e.ThisTextCtrl->selectAll();
    prompts().messages.clear();
    e.cmdCumClip->click();
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_G, Qt::ControlModifier);
    for (const auto &m : prompts().messages) said << m.text;
    e.clearAltered();
    e.close();
  });
  frmClipTmp::setRunner([&](frmClipTmp &s) {
    ++storage;
    s.miscItems.at(1)->trigger();  // "Open internal text &editor"
  });
  main->menuAction("&Goto storage area")->trigger();
  EXPECT_EQ(storage, 1);
  EXPECT_EQ(editors, 1);
  const QString text = "The storage area is open already, beneath this window.\r\nClose this window to go back to it.";
  EXPECT_EQ(said, (QStringList{text, text}));
  EXPECT_EQ(Host::current().value("ClipDepositText").toString(), QString());
}

// The editor shows the corpus program's own menus; their items reach the
// editor's commands, the storage area and the program's commands, and the
// field items say that this installation lacks them.
TEST_F(InternalEditorTest, OwnMenusReachTheirCommands) {
  CorpusMainWindow w;
  CorpusHost host(w);
  Host::install(&host);
  installStorageArea(w);
  installInternalEditor(w);
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), [&ran] { ran << "RunCalculator"; });
  int storageMode = -2;
  frmClipTmp::setRunner([&](frmClipTmp &) { storageMode = storageState().mode; });
  QStringList menus, fileItems;
  QString saveAsKey;
  bool hadStorageButton = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    QAction *cumClip = nullptr, *fields = nullptr, *calculator = nullptr;
    for (QAction *m : e.OfficeMenu1->actions()) {
      menus << m->text();
      for (QAction *a : m->menu()->actions()) {
        if (m->text() == "&File") fileItems << a->text();
        if (a->text() == "&Goto storage area") cumClip = a;
        if (a->text() == "&List all fields") fields = a;
        if (a->text() == "R&un calculator") calculator = a;
      }
    }
    saveAsKey = e.mnuSaveAs->shortcut().toString();
    ASSERT_TRUE(cumClip && fields && calculator);
    e.cmdCumClip->click();
    hadStorageButton = storageMode == storagemode::ForEditor;
    storageMode = -2;
    cumClip->trigger();
    prompts().messages.clear();
    fields->trigger();
    calculator->trigger();
    // Ctrl+Ins in the text lists the fields rather than copying.
    CorpusCommands::shared().provide(QStringLiteral("ListFields"), [&ran] { ran << "ListFields"; });
    e.show();
    QApplication::setActiveWindow(&e);
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_Insert, Qt::ControlModifier);
  });
  w.menuAction("Open internal text &editor")->trigger();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "F&ormat", "&Miscellaneous"}));
  EXPECT_EQ(fileItems, (QStringList{"&Open file", "&New file", "&Save", "Sa&ve as...    ( Ctrl-Shift-S )",
                                    "&Directory lister", "E&xit"}));
  EXPECT_EQ(saveAsKey, "F12");
  EXPECT_TRUE(hadStorageButton);
  EXPECT_EQ(storageMode, storagemode::ForEditor);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This option is not available in the Varnholt suite.");
  EXPECT_EQ(ran, (QStringList{"RunCalculator", "ListFields"}));
}

// "&Insert field" (Alt+Shift+F1 too) makes a field of the selection in the
// field editor; "&Edit current field" writes changes back, after the
// question when the window is closed; the editor's "&Save to disk" keeps a
// name of its own and leaves the internal editor's document alone.
// Saving a field's text under the name of the file the fields are in
// would replace the whole text with the one field.
TEST_F(InternalEditorTest, TheFieldEditorNeverSavesAFieldOverTheEditorsOwnFile) {
  QDir().mkpath(path("work"));
  int shown = 0;
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("Hello world and more"));
    dialogAnswer = {path("work/doc.rtf")};
    e.mnuSaveAs->trigger();
    ASSERT_EQ(e.EditorFileName, path("work/doc.rtf"));
    QByteArray saved;
    makeField(t, 6, QStringLiteral("world"), 0, QStringLiteral("a note"));
    t.setSelStart(8);
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      ++shown;
      f.show();
      QApplication::setActiveWindow(&f);
      saved = readFile("work/doc.rtf");
      dialogAnswer = {path("work/doc.rtf")};
      prompts().clear();
      f.altered = true;
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+S")));
      ASSERT_EQ(prompts().messages.size(), 1u);
      EXPECT_TRUE(prompts().messages[0].text.startsWith("The field's text cannot be saved over the document it is in:"))
          << prompts().messages[0].text.toStdString();
      f.altered = false;
      f.close();
    });
    e.menuAction("&Edit current field")->trigger();
    frmViewEditField::setRunner({});
    EXPECT_EQ(readFile("work/doc.rtf"), saved);
  });
  EXPECT_EQ(shown, 1);
}

TEST_F(InternalEditorTest, TheFieldEditorMakesEditsAndSavesFields) {
  const QString linked = writeFile("linked.txt", "x");
  int storageMode = -1;
  QString storageText;
  frmClipTmp::setRunner([&](frmClipTmp &area) {
    storageMode = storageState().mode;
    storageText = area.rtfClipboard->text();
  });
  QString editorFile;
  int shown = 0;
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("Hello world and more"));
    t.setSelStart(6);
    t.setSelLength(6);  // "world "
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      ++shown;
      f.show();
      QApplication::setActiveWindow(&f);
      EXPECT_EQ(f.txtFieldLabel->text(), "world");
      EXPECT_TRUE(f.mnuNewField->isVisible());
      EXPECT_FALSE(f.mnuWriteBack->isVisible());
      // Black from the colour dialog leaves the colour as it was.
      setColourDialogRunner([](const QColor &, QWidget *) { return std::optional<QColor>(Qt::black); });
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+H")));
      EXPECT_EQ(Host::current().keptValue("HyperlinkForeColour").toLongLong(), 0);
      setColourDialogRunner([](const QColor &, QWidget *) { return std::optional<QColor>(QColor(0, 0, 255)); });
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+H")));
      setColourDialogRunner({});
      EXPECT_EQ(Host::current().keptValue("HyperlinkForeColour").toLongLong(), colourValue(QColor(0, 0, 255)));
      f.optHyperlink->setChecked(true);
      dialogAnswer = {linked};
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+G")));
      EXPECT_EQ(f.txtFieldURL->text(), linked);
      EXPECT_TRUE(f.optHyperlink->isChecked());
      QTest::keyClick(&f, Qt::Key_F9);
      EXPECT_FALSE(f.isVisible());
    });
    e.menuAction("&Insert field")->trigger();
    ASSERT_EQ(shown, 1);
    t.setSelStart(8);
    int id = t.fieldAtInputPos();
    ASSERT_NE(id, 0);
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), "world");
    EXPECT_EQ(t.fieldType(), 1);
    EXPECT_EQ(t.fieldTypeData(), linked);
    EXPECT_EQ(t.text(), "Hello world and more");
    // Resting on the new link names its target.
    Q_EMIT t.FieldEntered(id);
    EXPECT_EQ(t.toolTip(), "Field No. " + QString::number(id) + ": " + linked);

    // Editing it: Cancel at the question stays, Yes writes back.
    t.setSelStart(8);
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      ++shown;
      f.show();
      QApplication::setActiveWindow(&f);
      EXPECT_TRUE(f.mnuWriteBack->isVisible());
      EXPECT_FALSE(f.mnuNewField->isVisible());
      EXPECT_EQ(f.txtFieldLabel->text(), "world");
      EXPECT_EQ(f.txtFieldURL->text(), linked);
      f.txtFieldLabel->setText(QStringLiteral("earth"));
      f.optTextField->setChecked(true);
      f.txtFieldEntry->setText(QStringLiteral("the data"));
      // The field's data saved: the editor's own file name is not touched,
      // and a failed save is said and keeps the changes.
      QDir().mkpath(path("taken.txt"));
      dialogAnswer = {path("taken.txt")};
      prompts().messages.clear();
      f.altered = true;
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+S")));
      EXPECT_EQ(prompts().messages.size(), 1u);
      EXPECT_TRUE(f.altered);
      dialogAnswer = {path("field.txt")};
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+S")));
      EXPECT_EQ(Host::current().value("TextWindowFile").toString(), path("field.txt"));
      EXPECT_EQ(f.windowTitle(), "File: " + path("field.txt"));
      f.txtFieldLabel->setText(QStringLiteral("earth"));
      f.altered = true;
      // Ctrl+Y hands the data box's selection to the storage area.
      f.txtFieldEntry->selectAll();
      storageMode = -2;
      QTest::keyClick(f.txtFieldEntry->editor(), Qt::Key_Y, Qt::ControlModifier);
      EXPECT_EQ(storageMode, storagemode::AddPlain);
      EXPECT_TRUE(storageText.contains("the data")) << storageText.toStdString();
      EXPECT_TRUE(f.txtFieldEntry->editor()->hasFocus());
      // F5 shows all fields, where write back is refused.
      QTest::keyClick(&f, Qt::Key_F5);
      EXPECT_TRUE(f.txtAllFields->text().contains("\"world\"")) << f.txtAllFields->text().toStdString();
      EXPECT_TRUE(f.txtAllFields->text().contains(linked));
      prompts().messages.clear();
      QTest::keyClick(&f, Qt::Key_F8);
      ASSERT_EQ(prompts().messages.size(), 1u);
      EXPECT_EQ(prompts().messages[0].text, "Option only available when editing a single field.");
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+F5")));
      // Esc asks as the close box does: Cancel keeps the edits.
      prompts().queueAnswer(mb::Cancel);
      QTest::keyClick(&f, Qt::Key_Escape);
      EXPECT_TRUE(f.isVisible());
      EXPECT_TRUE(f.altered);
      QApplication::processEvents();
      prompts().queueAnswer(mb::Cancel);
      f.close();
      EXPECT_TRUE(f.isVisible());
      QApplication::processEvents();
      prompts().queueAnswer(mb::Yes);
      f.close();
      EXPECT_FALSE(f.isVisible());
    });
    e.menuAction("&Edit current field")->trigger();
    ASSERT_EQ(shown, 2);
    // The write-back makes the field anew.
    t.setSelStart(8);
    id = t.fieldAtInputPos();
    ASSERT_NE(id, 0);
    t.setFieldCurrent(id);
    EXPECT_EQ(t.fieldText(), "earth");
    EXPECT_EQ(t.fieldType(), 0);
    EXPECT_EQ(t.fieldData(), "the data");
    EXPECT_EQ(t.text(), "Hello earth and more");
    // The editor's place is kept on the program's lines.
    EXPECT_GT(main->settings.number(457), 0);
    editorFile = e.EditorFileName;
    frmViewEditField::setRunner({});
  });
  EXPECT_EQ(editorFile, "Untitled.rtf");
  QFile saved(path("field.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), "the data");
}

// Listing every field and colouring them walk through all fields of the
// text: the write-back afterwards still replaces the field the editor was
// opened on, and the other fields stay as they were.
TEST_F(InternalEditorTest, TheFieldEditorWritesBackTheFieldItOpenedOnAfterWalkingAllFields) {
  int shown = 0;
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("Harbour notes Quay end"));
    makeField(t, 0, QStringLiteral("Harbour"), 0, QStringLiteral("boats"));
    makeField(t, 14, QStringLiteral("Quay"), 1, QStringLiteral("https://quay.example"));
    ASSERT_EQ(t.text(), "Harbour notes Quay end");
    t.setSelStart(3);
    t.setSelLength(0);
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      ++shown;
      f.show();
      QApplication::setActiveWindow(&f);
      EXPECT_EQ(f.txtFieldLabel->text(), "Harbour");
      QAction *update = nullptr;
      for (QAction *menu : f.menuBar->actions())
        for (QAction *a : menu->menu()->actions())
          if (a->text() == QLatin1String("&Update colours in text")) update = a;
      ASSERT_NE(update, nullptr);
      update->trigger();
      QTest::keyClick(&f, Qt::Key_F5);
      QTest::keySequence(&f, QKeySequence(QStringLiteral("Ctrl+F5")));
      f.txtFieldLabel->setText(QStringLiteral("Port"));
      f.txtFieldEntry->setText(QStringLiteral("ships"));
      QTest::keyClick(&f, Qt::Key_F8);
      EXPECT_FALSE(f.isVisible());
    });
    e.menuAction("&Edit current field")->trigger();
    frmViewEditField::setRunner({});
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(t.text(), "Port notes Quay end");
    QStringList fields;
    for (int id = t.fieldNext(0); id; id = t.fieldNext(id)) {
      t.setFieldCurrent(id);
      fields << t.fieldText() + "|" + QString::number(t.fieldType()) + "|" +
                    (t.fieldType() == 0 ? t.fieldData() : t.fieldTypeData());
    }
    EXPECT_EQ(fields, (QStringList{"Port|0|ships", "Quay|1|https://quay.example"}));
  });
}

// The label box is one line: Enter types no break there, and pasted lines
// are written back side by side, so the field stays in its paragraph.
TEST_F(InternalEditorTest, TheFieldEditorsLabelIsWrittenBackOnOneLine) {
  int shown = 0;
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("Harbour notes"));
    makeField(t, 0, QStringLiteral("Harbour"), 0, QStringLiteral("boats"));
    const struct {
      bool typed;
      QString label;
    } cases[] = {{true, "Harbours"}, {false, "North Pier"}};
    for (const auto &c : cases) {
      t.setSelStart(2);
      t.setSelLength(0);
      frmViewEditField::setRunner([&](frmViewEditField &f) {
        ++shown;
        f.show();
        QApplication::setActiveWindow(&f);
        if (c.typed) {
          QTest::keyClick(f.txtFieldLabel->editor(), Qt::Key_End);
          QTest::keyClick(f.txtFieldLabel->editor(), Qt::Key_Return);
          QTest::keyClicks(f.txtFieldLabel->editor(), QStringLiteral("s"));
        } else {
          f.txtFieldLabel->setText(QStringLiteral("North\r\nPier\r\n"));
        }
        QTest::keyClick(&f, Qt::Key_F8);
        EXPECT_FALSE(f.isVisible());
      });
      e.menuAction("&Edit current field")->trigger();
      frmViewEditField::setRunner({});
      EXPECT_EQ(t.text(), c.label + " notes");
      t.setFieldCurrent(t.fieldNext(0));
      EXPECT_EQ(t.fieldText(), c.label);
      EXPECT_EQ(t.fieldData(), "boats");
    }
  });
  EXPECT_EQ(shown, 2);
}

// Closing an altered field while every field is listed: Yes at the question
// writes the field back and closes, as it does from the field's own entry.
TEST_F(InternalEditorTest, YesAtTheFieldEditorsClosingQuestionWritesBackWhileAllFieldsAreListed) {
  bool closed = false;
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    t.setText(QStringLiteral("Harbour notes"));
    makeField(t, 0, QStringLiteral("Harbour"), 0, QStringLiteral("boats"));
    t.setSelStart(2);
    t.setSelLength(0);
    frmViewEditField::setRunner([&](frmViewEditField &f) {
      f.show();
      QApplication::setActiveWindow(&f);
      f.txtFieldEntry->setText(QStringLiteral("ships"));
      QTest::keyClick(&f, Qt::Key_F5);
      ASSERT_FALSE(f.txtAllFields->isHidden());
      prompts().messages.clear();
      prompts().queueAnswer(mb::Yes);
      QTest::keyClick(&f, Qt::Key_Escape);
      closed = !f.isVisible();
      if (f.isVisible()) {
        f.altered = false;
        f.close();
      }
    });
    e.menuAction("&Edit current field")->trigger();
    frmViewEditField::setRunner({});
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, "Write back changes to field?");
    EXPECT_EQ(prompts().messages.size(), 1u);
    t.setFieldCurrent(t.fieldNext(0));
    EXPECT_EQ(t.fieldText(), "Harbour");
    EXPECT_EQ(t.fieldData(), "ships");
  });
  EXPECT_TRUE(closed);
}

// A new text is "Untitled.rtf"; New after a change asks first and then
// shows "File:  Untitled.rtf"; No, Cancel and a Yes whose save is
// cancelled each do as they say; the close check asks without "first".
TEST_F(InternalEditorTest, AlteredTextQuestionsAndCaptions) {
  const QString firstQuestion = QStringLiteral("Untitled.rtf\r\n\r\nThis text has been altered. Save it to disk first?\r\n");
  const QString closeQuestion = QStringLiteral("Untitled.rtf\r\n\r\nThis text has been altered. Save it to disk?\r\n");
  withEditor([&](frm_RTF_HTM &e) {
    EXPECT_EQ(e.windowTitle(), "Untitled.rtf");
    type(e, "first words");
    // Cancel: nothing happens.
    prompts().messages.clear();
    prompts().queueAnswer(mb::Cancel);
    e.mnuNew->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, firstQuestion);
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
    EXPECT_EQ(prompts().messages[0].icon, mb::Question);
    EXPECT_EQ(e.ThisTextCtrl->text(), "first words");
    // Yes, and the save dialog cancelled: the text stays, still altered.
    dialogAnswer.clear();
    asked.clear();
    prompts().queueAnswer(mb::Yes);
    e.mnuNew->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].saving);
    EXPECT_EQ(e.ThisTextCtrl->text(), "first words");
    EXPECT_TRUE(e.TextAltered);
    // No: a new text.
    prompts().queueAnswer(mb::No);
    e.mnuNew->trigger();
    EXPECT_EQ(e.ThisTextCtrl->text(), "");
    EXPECT_EQ(e.windowTitle(), "File:  Untitled.rtf");
    EXPECT_FALSE(e.TextAltered);
    // Nothing changed: no question at all.
    prompts().messages.clear();
    e.mnuNew->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    // Closing an altered text: Cancel keeps the window, No lets it go.
    type(e, "more");
    prompts().queueAnswer(mb::Cancel);
    e.mnuExit->trigger();
    EXPECT_TRUE(e.isVisible());
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages.last().text, closeQuestion);
    // Esc is no way out.
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_Escape);
    EXPECT_TRUE(e.isVisible());
    // Yes, and the save dialog cancelled: the window stays.
    dialogAnswer.clear();
    prompts().queueAnswer(mb::Yes);
    e.close();
    EXPECT_TRUE(e.isVisible());
    prompts().queueAnswer(mb::No);
    e.close();
    EXPECT_FALSE(e.isVisible());
  });
}

// What is typed while the "Saving:" notice stands is not in the file: the
// editor still calls the text altered.
TEST_F(InternalEditorTest, WordsTypedWhileTheSavingNoticeStandsKeepTheTextAltered) {
  QDir(folder()).mkpath("late");
  const QString before = QDir::currentPath();
  withEditor([&](frm_RTF_HTM &e) {
    QDir::setCurrent(path("late"));
    type(e, "kept words");
    setSaveNoticePause(200);
    QTimer::singleShot(0, &e, [&] { type(e, " late"); });
    e.mnuSave->trigger();
    setSaveNoticePause(0);
    QFile saved(path("late/Untitled.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray onDisk = saved.readAll();
    EXPECT_TRUE(onDisk.contains("kept words"));
    EXPECT_FALSE(onDisk.contains("late"));
    EXPECT_TRUE(e.TextAltered);
    e.clearAltered();
  });
  QDir::setCurrent(before);
}

// Save on a new text writes "Untitled.rtf" in the current folder, but
// never over one that is there: then it asks for a name.  A save that
// fails keeps the text altered and under its old name.
TEST_F(InternalEditorTest, SavingANewTextAndAFailedSave) {
  QDir(folder()).mkpath("work");
  const QString before = QDir::currentPath();
  QDir::setCurrent(path("work"));
  withEditor([&](frm_RTF_HTM &e) {
    QDir::setCurrent(path("work"));
    type(e, "kept words");
    e.mnuSave->trigger();
    EXPECT_FALSE(e.TextAltered);
    QFile saved(path("work/Untitled.rtf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("kept words"));
    saved.close();
    // A second new text: the file is there, so Save asks for a name.
    e.mnuNew->trigger();
    type(e, "other");
    asked.clear();
    dialogAnswer = {path("work/other.rtf")};
    e.mnuSave->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].saving);
    EXPECT_TRUE(QFileInfo::exists(path("work/other.rtf")));
    EXPECT_EQ(e.windowTitle(), path("work/other.rtf"));
    EXPECT_EQ(e.EditorFileName, path("work/other.rtf"));
    // A name through a file that is no folder: nothing written, said so.
    type(e, " more");
    prompts().messages.clear();
    dialogAnswer = {path("work/other.rtf/inside.rtf")};
    // Ctrl+Shift+S in the text is Save as.
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(e.TextAltered);
    EXPECT_EQ(e.EditorFileName, path("work/other.rtf"));
    EXPECT_EQ(e.windowTitle(), path("work/other.rtf"));
  });
  QDir::setCurrent(before);
  EXPECT_EQ(editorRequest().EditorFileName, path("work/other.rtf"));
}

// A new text is no longer the file shown before it: it is saved as a new
// text is, in Windows-1252 with CR LF line ends, whatever encoding and line
// end the file opened before it had.
TEST_F(InternalEditorTest, ANewTextAfterAFileIsSavedAsANewTextNotInThatFilesEncodingAndLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"utf16.txt", QByteArray("\xFF\xFE" "a\0b\0\n\0c\0", 10)},
               {"cr.txt", "eins\rzwei\r"},
               {"lf.txt", "eins\nzwei\n"},
               {"utf8.txt", "Gr\xC3\xBC\xC3\x9F" "e\r\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    const QString fresh = path(QStringLiteral("new_") + QString::fromLatin1(c.name));
    withEditor([&](frm_RTF_HTM &e) {
      dialogAnswer = {file};
      e.mnuOpen->trigger();
      ASSERT_EQ(e.EditorFileName, file);
      e.mnuNew->trigger();
      type(e, "ne");
      QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QString(QChar(0xFC)));
      QApplication::sendEvent(e.ThisTextCtrl->editor(), &umlaut);
      QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_Return);
      type(e, "zwei");
      dialogAnswer = {fresh};
      e.mnuSaveAs->trigger();
      EXPECT_FALSE(e.TextAltered);
    });
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ne\xFC\r\nzwei"));
    // The file opened first is as it was.
    QFile first(file);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), c.bytes);
  }
}

// Open asks for a file and shows it under its path; a file that cannot be
// read whole is never saved over.
TEST_F(InternalEditorTest, OpenShowsTheFileUnderItsPath) {
  writeFile("notes.txt", "plain notes\r\n");
  withEditor([&](frm_RTF_HTM &e) {
    dialogAnswer = {path("notes.txt")};
    asked.clear();
    e.mnuOpen->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_FALSE(asked[0].saving);
    EXPECT_EQ(e.windowTitle(), path("notes.txt"));
    EXPECT_EQ(e.ThisTextCtrl->text(), "plain notes\r\n");
    EXPECT_FALSE(e.TextAltered);
  });
  // Opened on a file that is not there: the cannot-locate box, an empty text.
  prompts().messages.clear();
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) { EXPECT_EQ(e.ThisTextCtrl->text(), ""); });
  showInternalEditor(*main, path("missing.rtf"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

// A rich text that breaks off before its end is shown as far as it goes,
// said so, and never saved over with that part: Save asks for a name.
TEST_F(InternalEditorTest, ARichTextReadOnlyInPartIsNotSavedOverUnasked) {
  const QByteArray broken = "{\\rtf1\\ansi {\\b first part} and more {\\i an open group";
  writeFile("broken.rtf", broken);
  withEditor([&](frm_RTF_HTM &e) {
    prompts().messages.clear();
    dialogAnswer = {path("broken.rtf")};
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(e.windowTitle(), path("broken.rtf"));
    EXPECT_TRUE(e.ThisTextCtrl->text().contains("first part"));
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("was loaded as far as it could be read"))
        << prompts().messages[0].text.toStdString();
    type(e, "x");
    asked.clear();
    dialogAnswer = {};  // the name is not given
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].saving);
    EXPECT_TRUE(e.TextAltered);
  });
  EXPECT_EQ(readFile("broken.rtf"), broken);
}

// A file shown whole that a save would not give back (binary bytes in a
// text, a PDF shown as its text) is never saved over: Save says why and
// asks for another name.
TEST_F(InternalEditorTest, AFileASaveWouldNotGiveBackIsNotSavedOverUnasked) {
  const QByteArray binary("first\x01\x02 line\r\nsecond\r\n", 22);
  writeFile("binary.txt", binary);
  withEditor([&](frm_RTF_HTM &e) {
    dialogAnswer = {path("binary.txt")};
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(e.windowTitle(), path("binary.txt"));
    type(e, "x");
    prompts().messages.clear();
    asked.clear();
    dialogAnswer = {};  // no other name is given
    QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains("binary data")) << prompts().messages[0].text.toStdString();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].saving);
    EXPECT_TRUE(e.TextAltered);
  });
  EXPECT_EQ(readFile("binary.txt"), binary);
}

// A field put into a corpus text and saved leaves every other byte of the
// file as it was: its encoding, its umlauts and its line ends.  A text whose
// lines end in more than one way would come back with them all alike: Save
// says so and asks for another name, and the file stays as it was.
TEST_F(InternalEditorTest, AFieldPutIntoATextAndSavedKeepsTheRestOfTheFile) {
  const struct {
    const char *name;
    QByteArray bytes;
    bool kept;  // saved over as it is
  } cases[] = {{"ansi crlf.txt", "Gr\xFC\xDF" "e\r\nzweite Zeile\r\nEnde", true},
               {"utf8 lf.txt", "Gr\xC3\xBC\xC3\x9F" "e\nzweite Zeile\nEnde\n", true},
               {"bom.txt", "\xEF\xBB\xBF\xD0\x9F\xD0\xB8\r\nzweite Zeile", true},
               {"mixed.txt", "Gr\xFC" "e\r\nzweite Zeile\nEnde\r\n", false},
               {"mixed cr.txt", "eins\rzweite Zeile\r\n", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    withEditor([&](frm_RTF_HTM &e) {
      dialogAnswer = {file};
      QTest::keyClick(e.ThisTextCtrl->editor(), Qt::Key_O, Qt::ControlModifier);
      ASSERT_EQ(e.windowTitle(), file);
      TextControl &t = *e.ThisTextCtrl;
      t.setSelStart(int(t.text().indexOf(QStringLiteral("zweite"))));
      t.setSelLength(6);
      int shown = 0;
      frmViewEditField::setRunner([&](frmViewEditField &f) {
        ++shown;
        f.show();
        f.txtFieldEntry->setText(QStringLiteral("a note"));
        f.mnuNewField->trigger();
      });
      e.menuAction("&Insert field")->trigger();
      frmViewEditField::setRunner({});
      EXPECT_EQ(shown, 1);
      e.TextAltered = true;
      prompts().messages.clear();
      asked.clear();
      dialogAnswer = {};  // no other name is given
      QTest::keyClick(t.editor(), Qt::Key_S, Qt::ControlModifier);
      if (c.kept) {
        EXPECT_TRUE(prompts().messages.isEmpty());
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_FALSE(e.TextAltered);
      } else {
        ASSERT_EQ(prompts().messages.size(), 1);
        EXPECT_TRUE(prompts().messages[0].text.contains("end in more than one way"))
            << prompts().messages[0].text.toStdString();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].saving);
        EXPECT_TRUE(e.TextAltered);
      }
    });
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes);
  }
}

// The place comes from settings lines 310 to 313 and goes back there;
// the background from line 166, and the colour button changes it; the
// menus take the menu font.
TEST_F(InternalEditorTest, PlaceBackgroundAndMenuFontFromTheSettings) {
  startMain();
  CorpusSettings &s = main->settings;
  s.set(line::SecondaryLeft, 1500);
  s.set(line::SecondaryTop, 1200);
  s.set(line::SecondaryWidth, 9000);
  s.set(line::SecondaryHeight, 6000);
  s.set(line::SecondaryBackColour, 0x00FFFF);  // yellow
  s.set(379, QStringLiteral("Courier New"));
  s.set(380, 13);
  s.set(381, 1);
  TwipsRect shown;
  withEditor([&](frm_RTF_HTM &e) {
    shown = placementOf(&e);  // the whole window, its frame included
    EXPECT_EQ(e.ThisTextCtrl->editor()->palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(e.lblLeftMargin->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(e.OfficeMenu1->font().family(), "Courier New");
    EXPECT_EQ(e.OfficeMenu1->font().pointSize(), 13);
    EXPECT_TRUE(e.OfficeMenu1->font().bold());
    // Cancelled, the colour stays; chosen, it is the setting and the text's.
    setColourDialog([](QWidget *, const QColor &initial, bool fullOpen) -> std::optional<QColor> {
      EXPECT_TRUE(fullOpen);
      EXPECT_EQ(initial, QColor(Qt::yellow));
      return std::nullopt;
    });
    e.cmdColour->click();
    EXPECT_EQ(s.number(line::SecondaryBackColour), 0x00FFFF);
    setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0x11, 0x22, 0x33); });
    e.cmdColour->click();
    EXPECT_EQ(s.number(line::SecondaryBackColour), 0x332211);
    EXPECT_EQ(e.ThisTextCtrl->editor()->palette().color(QPalette::Base), QColor(0x11, 0x22, 0x33));
    e.resize(e.width() + 30, e.height() + 15);
  });
  EXPECT_EQ(shown.width, 9000);
  EXPECT_EQ(shown.height, 6000);
  EXPECT_NEAR(double(s.number(line::SecondaryWidth)), 9000.0 + 30 * 15, 15.0);
  EXPECT_NEAR(double(s.number(line::SecondaryHeight)), 6000.0 + 15 * 15, 15.0);
}

// Typed straight quotes become typographic ones by the character before;
// Alt+B, Alt+U, Alt+I and their Ctrl+Shift forms toggle bold, underline and
// italic, Ctrl+Shift+X strike-through; Tab without a selection types a tab;
// Alt+X is the window's key for the file manager of the desktop.
TEST_F(InternalEditorTest, QuotesAndFormattingKeys) {
  QStringList ran;
  withEditor([&](frm_RTF_HTM &e) {
    CorpusCommands::shared().provide(QStringLiteral("ExploreCurrentFolder"), [&] { ran << "explore"; });
    type(e, "\"a\" (\"b\") it's 'c'");
    EXPECT_EQ(e.ThisTextCtrl->text(), QString::fromUtf8("\u201ca\u201d (\u201cb\u201d) it\u2019s \u2018c\u2019"));
    TextControl &t = *e.ThisTextCtrl;
    t.selectAll();
    struct Case {
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      std::function<int()> state;
    };
    const Case cases[] = {{Qt::Key_B, Qt::AltModifier, [&] { return t.fontBold(); }},
                          {Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, [&] { return t.fontBold(); }},
                          {Qt::Key_U, Qt::AltModifier, [&] { return t.fontUnderline(); }},
                          {Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, [&] { return t.fontUnderline(); }},
                          {Qt::Key_I, Qt::AltModifier, [&] { return t.fontItalic(); }},
                          {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, [&] { return t.fontItalic(); }},
                          {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, [&] { return t.fontStrikethru(); }}};
    const QString text = t.text();
    for (const Case &c : cases) {
      const int was = c.state();
      QTest::keyClick(t.editor(), c.key, c.mods);
      EXPECT_NE(c.state(), was) << int(c.key) << " " << int(c.mods);
      QTest::keyClick(t.editor(), c.key, c.mods);
      EXPECT_EQ(c.state(), was) << int(c.key) << " " << int(c.mods);
    }
    EXPECT_EQ(t.text(), text);  // no key typed a letter
    EXPECT_TRUE(ran.isEmpty());
    QTest::keyClick(t.editor(), Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(ran, QStringList{"explore"});
    // Tab: a tab character where nothing is selected; with a selection the
    // text's own Tab, which types over it.
    t.setSelStart(0);
    QTest::keyClick(t.editor(), Qt::Key_Tab);
    EXPECT_TRUE(t.text().startsWith(u'\t'));
    t.setSelStart(1);
    t.setSelLength(3);
    QTest::keyClick(t.editor(), Qt::Key_Tab);
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("\t\t")));
    EXPECT_EQ(t.text().size(), text.size() - 1);
    // Ctrl+D: the date chooser's line in place of the selection.
    frmDateType::setRunner([](frmDateType &) {
      Host::current().DialogResult = 1;
      Host::current().setValue(QStringLiteral("DateStampText"), QStringLiteral("1 May 2024"));
    });
    t.setSelStart(0);
    t.setSelLength(2);
    QTest::keyClick(t.editor(), Qt::Key_D, Qt::ControlModifier);
    frmDateType::setRunner({});
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("1 May 2024"))) << t.text().toStdString();
    // Ctrl+8 outside a table says so.
    prompts().messages.clear();
    QTest::keyClick(t.editor(), Qt::Key_8, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Cursor not within a table or more than one cell is selected.");
    EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  });
}

// "&Edit current field", its key Alt+Shift+F2 and its menu key outside a
// field only inform, and the text keeps the focus.
TEST_F(InternalEditorTest, EditingAFieldOutsideOneInforms) {
  withEditor([&](frm_RTF_HTM &e) {
    type(e, "no field here");
    TextControl &t = *e.ThisTextCtrl;
    QAction *item = e.menuAction(QStringLiteral("&Edit current field"));
    ASSERT_TRUE(item);
    const std::function<void()> ways[] = {
        [&] { item->trigger(); },
        [&] { QTest::keyClick(t.editor(), Qt::Key_F2, Qt::AltModifier | Qt::ShiftModifier); },
        [&] { QTest::keyClick(t.editor(), Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier); }};
    for (const auto &way : ways) {
      prompts().messages.clear();
      way();
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, "Cursor not within a field.");
      EXPECT_EQ(prompts().messages[0].icon, mb::Information);
      EXPECT_EQ(t.text(), "no field here");
    }
  });
}

// The right-click menu runs the command of the code chosen and nothing
// when dismissed; a right-button release in a table cell opens the table
// dialog.
TEST_F(InternalEditorTest, ContextMenuCodesAndTheTableDialogOnRelease) {
  withEditor([&](frm_RTF_HTM &e) {
    TextControl &t = *e.ThisTextCtrl;
    type(e, "alpha beta");
    QStringList offered;
    QString choose;
    ClickOptions::setRunner([&](QMenu &menu) -> QAction * {
      offered.clear();
      QAction *chosen = nullptr;
      for (QAction *a : menu.actions()) {
        offered << a->text();
        if (a->text() == choose) chosen = a;
      }
      return chosen;
    });
    QWidget *viewport = t.editor()->viewport();
    // Dismissed: nothing.
    t.selectAll();
    choose.clear();
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(offered.size(), 15);
    EXPECT_EQ(offered.value(0), "Open file   ( Ctrl-O )");
    EXPECT_EQ(t.text(), "alpha beta");
    // 10 Cut, 11 Paste.
    QApplication::clipboard()->clear();
    t.setSelStart(0);
    t.setSelLength(6);
    choose = "Cut text   ( Ctrl-X )";
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(t.text(), "beta");
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha ");
    t.setSelStart(4);
    choose = "Paste text   ( Ctrl-V )";
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(t.text(), "betaalpha ");
    // The table dialog on release, only inside a table.
    int tables = 0;
    TableFormatDialog::setRunner([&](TableFormatDialog &) { ++tables; });
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tables, 0);
    t.setSelStart(t.textLength());
    ASSERT_NE(t.tableInsert(2, 2), 0);
    t.setSelStart(t.tableCellStart(0, 1, 1) - 1);
    ASSERT_NE(t.tableAtInputPos(), 0);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(tables, 1);
    // A click on a link opens the link window on it.
    t.setText(QString());
    QTextCursor link(t.document());
    QTextCharFormat href;
    href.setAnchor(true);
    href.setAnchorHref(QStringLiteral("https://www.example.org/"));
    link.insertText(QStringLiteral("a link"), href);
    prompts().messages.clear();
    QStringList linkShown;
    frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
      linkShown << f.txtHyperLabel->text() << f.txtHyperLink->text();
    });
    QTest::mouseClick(viewport, Qt::LeftButton, {}, t.editor()->cursorRect(QTextCursor(t.document())).center() + QPoint(4, 0));
    frmShowFieldContents::setRunner({});
    EXPECT_EQ(linkShown, (QStringList{"a link", "https://www.example.org/"}));
    EXPECT_TRUE(prompts().messages.isEmpty());
    // 15 Exit, after the question.
    choose = "Exit   ( Alt-F4 )";
    prompts().queueAnswer(mb::No);
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(e.isVisible());
  });
}

// The Copy, Text width, Calculator and Background-colour buttons.
TEST_F(InternalEditorTest, CopyTextWidthAndCalculatorButtons) {
  QStringList ran;
  QString folderThen;
  withEditor([&](frm_RTF_HTM &e) {
    CorpusCommands::shared().provide(QStringLiteral("RunCalculator"), [&] {
      ran << "calculator";
      QDir::setCurrent(path("Sample"));
    });
    TextControl &t = *e.ThisTextCtrl;
    type(e, "copy this");
    t.setSelStart(5);
    t.setSelLength(4);
    QApplication::clipboard()->clear();
    e.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "this");
    e.resize(700, 400);
    t.setPageWidth(1000);
    e.cmdTextWidth->click();
    EXPECT_EQ(t.pageWidth(), 700 * 15 - 240);
    folderThen = QDir::currentPath();
    e.cmdCalc->click();
    EXPECT_EQ(QDir::currentPath(), folderThen);
  });
  EXPECT_EQ(ran, QStringList{"calculator"});
}

}  // namespace
}  // namespace vh::corpus
