#pragma once
// The word list's two small dialogs: "Output options" (frmWordListSave),
// which columns and what look an output of the list takes, and "Divider
// value" (frmNdivider), the divider of the relative frequencies.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "corpus/word_lists/word_list_table.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;

// Settings lines of the word list and its outputs.
namespace wl_line {
inline constexpr int OutputFrequency = 240, OutputRelative = 341, OutputPercentage = 241, OutputFile = 242,
                     OutputLabel = 243, OutputLocation = 244, OutputReverse = 269, OutputWordsInFile = 342,
                     OutputOnlySelectedRows = 245, OutputAsHtml = 246, HtmlBorder = 234, OutputKeywordBlue = 247;
inline constexpr int WordDividerIndex = 255, OutputFile_ = 60, DbFile = 61, Scope = 62, InputWordListPath = 59;
inline constexpr int UseInputWordList = 123, CombineFinds = 151, PlainList = 157, FieldFrequency = 158,
                     FieldFiles = 159, FieldNodeLabel = 160, FieldLocation = 161, FieldReverse = 163,
                     FieldPercentage = 283, RawSearch = 284, FieldRelative = 340;
inline constexpr int WindowLeft = 270, WindowTop = 271, WindowWidth = 272, WindowHeight = 273;
inline constexpr int ExtractLeft = 274, ExtractTop = 275, ExtractWidth = 276, ExtractHeight = 277;
inline constexpr int WordListFolder = 343, ListFontName = 368, ListFontSize = 369, ListFontBold = 377;
inline constexpr int GridFontName = 390, GridFontSize = 391, GridFontBold = 392;
inline constexpr int AlwaysConfirmDelete = 179, CommentIndicator = 34;
}  // namespace wl_line

// The eight column settings by kind (index 1 to 8).
int outputSettingLine(int kind);
// The output choice the settings hold.
WordListOutputChoice outputChoiceOf(const CorpusSettings &settings);

class frmWordListSave : public QDialog, public ModalDriver<frmWordListSave> {
  Q_OBJECT
 public:
  enum Mode { TextOutput = 0, SpreadsheetExport = 1, DatabaseExport = 2 };
  // `gridTitles` empty: the plain list is shown.
  frmWordListSave(CorpusSettings &settings, const QStringList &gridTitles, bool plainList, int mode,
                  QWidget *parent = nullptr);
  // True after the accept button.
  static bool ask(CorpusSettings &settings, const QStringList &gridTitles, bool plainList, int mode,
                  QWidget *parent = nullptr);

  QCheckBox *chkColumn[9] = {};  // by kind 1 to 8
  QCheckBox *chkOnlySelectedFields = nullptr, *chkHTMLoutput = nullptr, *chkHTMLborder = nullptr,
            *chkKeyWordColour = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdCancel = nullptr;
  bool accepted() const { return accepted_; }

 protected:
  void done(int result) override;

 private:
  void columnClicked(int kind, bool on);
  CorpusSettings &settings_;
  QStringList titles_;
  bool plainList_;
  bool accepted_ = false;
};

// " 1000" ... " 100000"; "&Accept" keeps the index chosen.
class frmNdivider : public QDialog, public ModalDriver<frmNdivider> {
  Q_OBJECT
 public:
  frmNdivider(CorpusSettings &settings, QWidget *parent = nullptr);
  // True when the index changed.
  static bool ask(CorpusSettings &settings, QWidget *parent = nullptr);

  QListWidget *lstDividerValue = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdClose = nullptr;
  void Accept();

 private:
  CorpusSettings &settings_;
};

}  // namespace vh::corpus
