#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextCharFormat>

#include "common/platform/widgets/text_control.h"
#include "corpus/frame/field_list_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

class FieldListTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    CorpusCommands::shared().clearProvided();
    CorpusMainWindowTest::TearDown();
  }
  // Three fields in the text pane: "alpha" (text field), "beta" (a link)
  // and "gamma" (text field), with plain words between.
  static void fillFields(TextControl &t) {
    t.setText(QStringLiteral("One "));
    const auto add = [&t](const QString &label, int type, const QString &data, const QString &after) {
      t.setSelStart(t.textLength());
      const int id = t.fieldInsert(label);
      t.setFieldCurrent(id);
      t.setFieldType(type);
      t.setFieldData(data);
      t.setSelStart(t.textLength());
      t.setSelText(after);
    };
    add(QStringLiteral("alpha"), 0, QStringLiteral("data a"), QStringLiteral(" two "));
    add(QStringLiteral("beta"), 1, QStringLiteral("-oops"), QStringLiteral(" three "));
    add(QStringLiteral("gamma"), 0, QStringLiteral("data g"), QStringLiteral(" end"));
  }
};

TEST(FieldList, LinksThatABrowserWouldTakeForAnOptionAreRefused) {
  EXPECT_TRUE(linkFitsBrowser("https://example.org/"));
  EXPECT_TRUE(linkFitsBrowser("/data/a b.html"));
  EXPECT_FALSE(linkFitsBrowser("--new-window=x"));
  EXPECT_FALSE(linkFitsBrowser(" -x"));
  EXPECT_FALSE(linkFitsBrowser(""));
}

TEST_F(FieldListTest, CtrlInsListsTheFieldsAndDeletesTheChosenOnesKeepingTheirText) {
  CorpusMainWindow w;
  startOnSample(w);
  installFieldListWiring(w);
  TextControl &pane = *w.textPane();
  fillFields(pane);
  w.settings.set(179, 1);  // confirm deletions
  int shown = 0;
  frmListFields::setRunner([&](frmListFields &f) {
    ++shown;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Fields in text");
    ASSERT_EQ(f.igFields->rowCount(), 3);
    EXPECT_EQ(f.igFields->item(1, 1)->text(), "beta");
    EXPECT_EQ(f.igFields->item(1, 3)->text(), "hyperlink");
    EXPECT_EQ(f.igFields->item(0, 2)->text(), "data a");
    EXPECT_EQ(f.igFields->item(0, 4)->text(), "4");
    // URL/File: a text field is refused; a link a browser would take for
    // an option is not handed over.
    f.igFields->setCurrentCell(0, 0);
    f.action("cmdLoad")->trigger();
    f.igFields->setCurrentCell(1, 0);
    w.settings.set(450, 1);
    w.settings.set(421, writeFile("bin/browser", "#!/bin/sh\n"));
    f.action("cmdLoad")->trigger();
    // Enter goes to the field in the text.
    f.igFields->setCurrentCell(2, 0);
    QTest::keyClick(f.igFields, Qt::Key_Return);
    EXPECT_EQ(pane.selStart(), f.rows[2].location);
    // F4 shows the list as text.
    QTest::keyClick(f.igFields, Qt::Key_F4);
    // Field numbers go on across texts; the first is not always 1.
    EXPECT_TRUE(f.rtfAllFields->toPlainText().startsWith(QString::number(f.rows[0].number) + "\talpha\tdata a\ttext field\t4"));
    // The first and the last field go, bottom up; No keeps them first.
    f.igFields->clearSelection();
    f.igFields->selectionModel()->select(f.igFields->model()->index(0, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    f.igFields->selectionModel()->select(f.igFields->model()->index(2, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts().queueAnswer(mb::No);
    QTest::keyClick(f.igFields, Qt::Key_Delete);
    EXPECT_EQ(f.igFields->rowCount(), 3);
    prompts().queueAnswer(mb::Yes);
    f.mnuPopup->actions().value(12 - 2)->trigger();  // the context menu's "Delete"
    ASSERT_EQ(f.igFields->rowCount(), 1);
    EXPECT_EQ(f.igFields->item(0, 1)->text(), "beta");
    EXPECT_EQ(pane.selStart(), 4);
    QTest::keyClick(f.igFields, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  QTest::keyClick(&w, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(pane.text(), "One alpha two beta three gamma end");
  pane.setSelStart(5);
  EXPECT_EQ(pane.fieldAtInputPos(), 0);
  const QStringList said = [&] {
    QStringList out;
    for (const auto &m : prompts().messages) out << m.text;
    return out;
  }();
  EXPECT_TRUE(said.contains("Only available with hyperlink fields.")) << said.join("|").toStdString();
  EXPECT_TRUE(said.contains("This link cannot be handed to a browser:\r\n\r\n-oops"));
  EXPECT_TRUE(said.contains("Delete [ 2 ] field(s) from text (labels remain) ?\t"));
  EXPECT_GT(w.settings.number(443), 0);
}

}  // namespace
}  // namespace vh::corpus
