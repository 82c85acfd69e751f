#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeFieldsLinksTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmListFields::setRunner({});
    frmShowFieldContents::setRunner({});
    setProgramStarter({});
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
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

}  // namespace
}  // namespace vh::scribe
