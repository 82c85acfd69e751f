#include "corpus/word_lists/word_list_dialogs.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {
namespace {

test::PromptRecorder &recorder() { return test::PromptRecorder::current(); }

const QStringList kGrid{"Word", "Frequency", "n/10000", "Percentage", "Word_Total"};

TEST(WordListOutputOptions, SettingsWithoutAColumnGoOffAndTicksAreTested) {
  CorpusSettings s;
  s.set(wl_line::OutputLocation, 1);
  s.set(wl_line::OutputFrequency, 1);
  frmWordListSave d(s, kGrid, false, frmWordListSave::TextOutput);
  EXPECT_EQ(s.number(wl_line::OutputLocation), 0);
  EXPECT_FALSE(d.chkColumn[wl_kind::Location]->isChecked());
  EXPECT_TRUE(d.chkColumn[wl_kind::Frequency]->isChecked());
  recorder().messages.clear();
  d.chkColumn[wl_kind::Relative]->click();  // "n/10000" is there
  EXPECT_TRUE(recorder().messages.isEmpty());
  EXPECT_EQ(s.number(wl_line::OutputRelative), 1);
  d.chkColumn[wl_kind::Label]->click();
  ASSERT_EQ(recorder().messages.size(), 1);
  EXPECT_EQ(recorder().messages[0].text, "This column is not in the word list grid:\t\r\n\r\n\t\"Label\"\r\n");
  EXPECT_FALSE(d.chkColumn[wl_kind::Label]->isChecked());
  EXPECT_EQ(s.number(wl_line::OutputLabel), 0);
}

TEST(WordListOutputOptions, RelativeColumnMissingIsNamedAndPlainListRefusesFields) {
  CorpusSettings s;
  frmWordListSave d(s, {"Word", "Frequency"}, false, frmWordListSave::TextOutput);
  recorder().messages.clear();
  d.chkColumn[wl_kind::Relative]->click();
  ASSERT_EQ(recorder().messages.size(), 1);
  EXPECT_TRUE(recorder().messages[0].text.contains("\"n/# (Relative frequency)\""));
  frmWordListSave plain(s, {}, true, frmWordListSave::TextOutput);
  plain.chkColumn[wl_kind::Frequency]->click();
  EXPECT_EQ(recorder().messages.last().text, "Individual fields can only be selected when finds are in a grid.");
  EXPECT_FALSE(plain.chkColumn[wl_kind::Frequency]->isChecked());
}

TEST(WordListOutputOptions, ModesAndCancelKeepingTheLayoutBoxes) {
  CorpusSettings s;
  frmWordListSave excel(s, kGrid, false, frmWordListSave::SpreadsheetExport);
  EXPECT_EQ(excel.cmdAccept->text(), "&Proceed to Excel export");
  EXPECT_FALSE(excel.chkHTMLoutput->isEnabled());
  EXPECT_FALSE(excel.chkOnlySelectedFields->isEnabled());
  frmWordListSave db(s, kGrid, false, frmWordListSave::DatabaseExport);
  EXPECT_EQ(db.cmdAccept->text(), "&Proceed to database export");
  EXPECT_TRUE(db.chkOnlySelectedFields->isEnabled());
  frmWordListSave text(s, kGrid, false, frmWordListSave::TextOutput);
  text.chkHTMLoutput->setChecked(true);
  text.chkKeyWordColour->setChecked(true);
  text.cmdCancel->click();
  EXPECT_FALSE(text.accepted());
  EXPECT_EQ(s.number(wl_line::OutputAsHtml), 1);
  EXPECT_EQ(s.number(wl_line::OutputKeywordBlue), 1);
}

TEST(WordListDivider, OpensOnTheIndexAndCloseChangesNothing) {
  CorpusSettings s;
  s.set(wl_line::WordDividerIndex, 3);
  frmNdivider::setRunner([](frmNdivider &d) {
    EXPECT_EQ(d.lstDividerValue->currentItem()->text(), " 10000");
    EXPECT_EQ(d.lstDividerValue->count(), 8);
    d.cmdClose->click();
  });
  EXPECT_FALSE(frmNdivider::ask(s));
  EXPECT_EQ(s.number(wl_line::WordDividerIndex), 3);
  frmNdivider::setRunner([](frmNdivider &d) {
    d.lstDividerValue->setCurrentRow(7);
    d.cmdAccept->click();
  });
  EXPECT_TRUE(frmNdivider::ask(s));
  EXPECT_EQ(s.number(wl_line::WordDividerIndex), 7);
  frmNdivider::setRunner({});
}

}  // namespace
}  // namespace vh::corpus
