#pragma once
// frmShowText of the find-files program: after a search, the file names it
// had to leave out - paths too long to be opened, names with characters
// that the code page cannot hold, and folders that could not be read.

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QPlainTextEdit;
class QPushButton;

namespace vh::hunter {

enum class NoticeMode {
  UnicodeNames = 1,  // "1"
  LongNames = 2,     // "2"
  UnreadableFolders = 3,
};

inline constexpr int kNoticeHeightTwips = 5400;

// The text the window shows for a list of paths.
QString noticeText(NoticeMode mode, const QStringList &paths);
// What "&Glyph Atlas" hands the Unicode file explorer for the selected
// text: the folder of a selected path (up to its last "/"), else the
// selection unchanged.
QString glyphAtlasFolder(const QString &selection);

// What frmInterrupt says in this program when the user stopped the folder
// search, a copy or a move.
inline const QString kEscapeNotice = QStringLiteral("User pressed Escape! Process cancelled.");
// frmInterrupt with that text, centred in the work area of the main
// window's screen (a test's driver instead).
void ShowInterruptNotice(QWidget *parent);

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
  Q_OBJECT
 public:
  frmShowText(NoticeMode mode, const QStringList &paths, QWidget *mainWindow);
  // Shown modally over the main window (a test's driver instead).
  static void showNotice(NoticeMode mode, const QStringList &paths, QWidget *mainWindow);

  NoticeMode mode() const { return mode_; }
  void cmdExplorer_Click();

  QPlainTextEdit *RTF_TextBox = nullptr;
  QPushButton *cmdClose = nullptr, *cmdExplorer = nullptr;

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  NoticeMode mode_;
};

}  // namespace vh::hunter
