#pragma once
// frmParams: the window in which the user edits the advanced search's
// parameters, and frmOEME, the small picker of special characters.  The
// window reads and writes the parameter store; what it cannot do itself
// (other windows, file choosers) it asks for through its services, and a
// service left unset does nothing.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "corpus/search/search_parameters.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QKeyEvent;

namespace vh::corpus {

class CorpusSettings;

class frmOEME;

struct ParamsWindowServices {
  // The confirmation window; true when the user accepts.
  std::function<bool()> confirmParameters;
  // A file chooser in the numbered mode; the path or empty when cancelled.
  std::function<QString(int mode, const QString &proposal)> chooseFile;
  // A file choice for a save.
  std::function<QString(int mode, const QString &proposal)> chooseSaveFile;
  // Explorer on a folder.
  std::function<void(const QString &folder)> exploreFolder;
  // The clipboard window; the clipboard text when the user proceeds.
  std::function<std::optional<QString>()> showClipboard;
  // The list editor on a path; the (possibly new) path when it was saved.
  std::function<std::optional<QString>(const QString &path)> editListFile;
  // The character table; the chosen characters, empty for none.
  std::function<QString()> pickSymbol;
  // Drives the special-characters window instead of showing it modally
  // (tests); unset, the window runs as usual.
  std::function<void(frmOEME &)> driveSpecialCharacters;
  std::function<void()> openCocoaWindow;
  std::function<void()> openMarkupCodes;
  std::function<void()> openSettings;
  std::function<void()> reloadStopWords;
  std::function<void(int topic)> showContextHelp;
  // Rebuilds the matcher's character tables from the store.
  std::function<void(const SearchParameters &)> buildCharacterTables;
};

class frmParams : public QDialog {
  Q_OBJECT
 public:
  frmParams(SearchParameters &store, CorpusSettings &settings, ParamsWindowServices services = {},
            QWidget *parent = nullptr);

  // Copies the store into the controls and reloads the input lists in use.
  void fillParametersWindow();
  // Copies the controls into the store and rebuilds the character tables.
  void storeParameters();
  // "&Conclude": true when the parameters were stored and the window closed.
  bool conclude();

  void getInputList(int n);
  void editInputList(int n);
  void fillFromClipboard(int n);
  void useInputListClicked(int n);
  void stepInterveningItems(int delta);
  void stepFlankingWords(int delta);
  void insertSymbol(int n, bool special);
  void showHistory();
  void copyHistoryTo(int n);
  void saveHistoryList();
  void loadHistoryList();
  void markupCodes();
  // The settings window, and what it set taken over.
  void openSettings();
  // "&Save configuration" and "&Load configuration".
  void saveConfiguration();
  void loadConfiguration();
  // The 26 values as the window shows them, and the window set from them.
  QStringList configurationValues() const;
  void applyConfiguration(const QStringList &values);
  // Writes the configuration file; false after a message when that failed.
  bool writeConfigurationFile(const QString &path);
  void readConfigurationFile(const QString &path);

  // Controls, by the names the other windows and the tests use.
  QLineEdit *LocString1, *LocString2;
  QComboBox *cboSearchPos_1, *cboSearchPos_2, *cboTypeOfItems;
  QCheckBox *chkFrameSearch, *chkInterveningSpaces, *chkSentenceBoundary, *chkReturnSentences;
  QLineEdit *txtInterveningItems, *txtFlankingWords;
  QLineEdit *txtWordDelimiters, *txtSentenceDelimiters, *txtPunctuation, *txtLineDelimiter;
  QLineEdit *txtFindDelimiterLeft, *txtFindDelimiterRight;
  QCheckBox *chkUseDelimiters, *chkCaseSensitive, *chkKeepLineBreaks, *chkListNoFinds, *chkClearPrevious;
  QCheckBox *chkShowStatistics, *chkCocoa, *chkUseFileNameSection, *chkConfirmParameters;
  QCheckBox *chkCheckFilesWithFinds;
  QLineEdit *txtFileNameSection;
  std::array<QCheckBox *, 2> chkUseInputList{};
  std::array<QLineEdit *, 2> filWordList{};
  std::array<QListWidget *, 2> InputWordList{};
  std::array<QRadioButton *, 5> rangeButtons{};  // by range code
  QPushButton *cmdConclude;
  QGroupBox *frameHistory;
  QListWidget *UserHistory;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  SearchParameters &store_;
  CorpusSettings &settings_;
  ParamsWindowServices services_;
  bool loading_ = false;
  int interveningCounter_ = 0;
  int flankingCounter_ = 1;

  void buildControls();
  void connectControls();
  void showInputList(int n);
  void fillHistoryList();
  void updateHistoryCaption(bool wholePath);
  QString commentIndicator() const;
  // The check boxes whose click stores their parameter at once.
  std::vector<std::pair<QCheckBox *, int SearchParameters::*>> boxesStoredAtOnce() const;
};

// The special-characters picker: þ Þ ð Ð æ Æ.
class frmOEME : public QDialog {
  Q_OBJECT
 public:
  explicit frmOEME(QWidget *parent = nullptr);
  // The character of the selected item ("" when none); accepts.
  void acceptSelection();
  QString result() const { return result_; }
  QListWidget *lstSymbols;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QString result_;
};

}  // namespace vh::corpus
