#pragma once
// frmSnapEdit, the snap editor: a plain text box for quick edits of the
// small list files (word lists, stop lists) the search and word-list
// windows use.  The opener hands it a file; afterwards saved() tells
// whether it was written, and file() names it (a save may rename it).

#include <QDialog>
#include <QString>
#include <optional>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;
struct FileDialogState;

// Larger files are refused by "&Load text".
inline constexpr qint64 kSnapEditLimit = 32000;

class frmSnapEdit : public QDialog, public ModalDriver<frmSnapEdit> {
 public:
  frmSnapEdit(const QString &file, FileDialogState &dialog, CorpusSettings &settings, QWidget *parent = nullptr);
  // The (possibly new) path when the text was written, nullopt otherwise.
  static std::optional<QString> edit(const QString &file, FileDialogState &dialog, CorpusSettings &settings,
                                     QWidget *parent = nullptr);

  void read();
  void loadText();
  // False when the dialog was cancelled or the file could not be written.
  bool saveText();
  bool write();
  void fillFromClipboard();
  bool saved() const { return saved_; }
  QString file() const { return file_; }
  bool altered() const { return altered_; }
  // Esc and the close box ask about an altered text as "E&xit" does.
  void done(int result) override;

 protected:
  void closeEvent(QCloseEvent *event) override;

 public:

  QPlainTextEdit *txtSnapEdit = nullptr;
  QPushButton *cmdLoad = nullptr, *cmdSaveText = nullptr, *cmdFillFromClipboard = nullptr, *cmdExit = nullptr;

 private:
  void exitWindow();
  // Asks about an altered text; false keeps the window open.
  bool mayLeave();
  QString file_;
  TextEncoding encoding_ = TextEncoding::Ansi;
  FileDialogState &dialog_;
  CorpusSettings &settings_;
  bool saved_ = false;
  bool altered_ = false;
  bool reading_ = false;
  DialogClosing closing_{this, [this] { return mayLeave(); }};
};

}  // namespace vh::corpus
