#pragma once
// frmClusterContext, the context window: a whole text with one find in it
// selected.  The concordance and the cluster list open a line here; the
// text is shown as their builds read it (commented passages removed when
// the comment options ask for it), so the find's position selects the
// find.  The window jumps back to the find, puts it with 72 characters on
// each side on the clipboard, and searches the text.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;

// What the caller hands over (ContextFilePath, ContextPosition,
// ContextLength, CurrentString).
struct ContextRequest {
  QString filePath;
  qint64 position = -1;  // 0-based; outside the text: nothing is selected
  int length = 0;
  QString currentString;
};

// " ... " + up to 72 characters before the find + "*" + the find + "*" +
// up to 72 after it + " ... ", the text's name before it.
QString contextClipText(const QString &text, const QString &name, qint64 position, int length);

class frmClusterContext : public QDialog, public ModalDriver<frmClusterContext> {
 public:
  frmClusterContext(CorpusMainWindow &window, const ContextRequest &request, QWidget *parent = nullptr);
  // Shows the window modally (or hands it to a test's driver).
  static void open(CorpusMainWindow &window, const ContextRequest &request, QWidget *owner);

  // Selects the find and scrolls it a quarter down the view; nothing when
  // the position lies outside the text.
  void selectFind();
  void originalPosition();
  void copyFind();
  void findString();
  const ContextRequest &request() const { return request_; }

  vh::TextControl *TXTextControl1 = nullptr;
  QLineEdit *lblCurrentString = nullptr;
  QLabel *lbllLeftMargin = nullptr;
  QPushButton *cmdOriginalPosition = nullptr, *cmdCopyFind = nullptr, *cmdFindString = nullptr, *cmdClose = nullptr;
  QFrame *Frame7 = nullptr;
  QTextEdit *txtForClip = nullptr;
  QPushButton *cmdPutInClip = nullptr, *cmdCloseClipWin = nullptr;

 protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void loadText();
  CorpusMainWindow &window_;
  ContextRequest request_;
};

// The entry the lists use: opens the context window on the text of a
// dataset node with the find at (position, length).  A node that names no
// text opens nothing.
void openContextAtNode(CorpusMainWindow &window, int node, qint64 position, int length,
                       const QString &currentString, QWidget *owner);
// The full path of a listed file name: the name itself when it holds a
// colon or is absolute, else below the dataset's folder.
QString contextFilePath(const CorpusMainWindow &window, const QString &fileName);

}  // namespace vh::corpus
