#pragma once
// frmCommentCodes: the list of comment and markup code pairs the searches
// strip from texts, its file, and the two switches that turn the stripping
// on.  An altered list is offered for saving when the window closes.

#include <QDialog>
#include <QString>
#include <functional>

#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/search/delimiters_window.h"
#include "corpus/search/markup_codes.h"
#include "corpus/frame/corpus_settings.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vh::corpus {

class CorpusSettings;

inline constexpr int kMarkupHelpTopic = 11;

struct MarkupCodesWindowServices {
  // A file chooser in the numbered mode; the path or empty when cancelled.
  std::function<QString(int mode, const QString &proposal)> chooseFile;
  // The save dialog; the chosen path or empty when cancelled.
  std::function<QString(const FileDialogAsk &)> chooseSaveFile;
  std::function<void()> openDelimiters;
  // The internal text editor on a file.
  std::function<void(const QString &path)> openEditor;
  std::function<void(int topic)> showContextHelp;
  DialogKeyHandler commonKeys;
};

// The explanation file of a code list: its path up to the first ".lst",
// then "_(explain).rtf".
QString markupExplanationPath(const QString &listPath);

class frmCommentCodes : public QDialog {
  Q_OBJECT
 public:
  // comments: the loaded pairs and switches the searches use.
  frmCommentCodes(CorpusSettings &settings, CommentSettings &comments, MarkupCodesWindowServices services = {},
                  QWidget *parent = nullptr);

  void setOpeningCode();
  void setClosingCode();
  void toggleIgnoreEnclosedText();
  void deleteRow();
  void load();
  // True when the list was written; false when cancelled or failed.
  bool save();
  void openExplanation();

  const MarkupCodeTable &table() const { return table_; }

  QTableWidget *lvwCodes;
  QLineEdit *Text1, *txtCommentLine;
  QPushButton *cmdOpeningCode, *cmdClosingCode, *cmdIgnoreEnclosedText, *cmdDelete;
  QPushButton *cmdLoad, *cmdSave, *cmdQuit, *cmdDelimiters;
  QCheckBox *chkCheckForCommentCodes, *chkCheckForCommentLines;
  QLabel *lblAltered, *lblSaved;
  QToolButton *imgEditor, *imgQuickHelp;

  // Closing by "E&xit", Esc or the frame: may keep the window open.
  void reject() override;

 private:
  CorpusSettings &settings_;
  CommentSettings &comments_;
  MarkupCodesWindowServices services_;
  MarkupCodeTable table_;

  void buildControls();
  void showRows();
  void showFlags();
  void updateCaption();
  int selectedRow() const;
  void takeOverSwitches();
  void reloadList(const QString &path);
};

}  // namespace vh::corpus
