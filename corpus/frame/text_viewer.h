#pragma once
// frmShowText, the text viewer: one corpus text (or a handed text) in a
// rich-text pane, where a search find is looked at in its file ("Original
// position"), where the comment-code passages can be cut out or shown, and
// from where text goes to the storage area or is saved under another name.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

// What the opener hands the viewer.
struct ShowTextRequest {
  QString file;        // ShowTextFile; a name that is not found is taken from baseFolder
  bool direct = false; // ShowTextDirect: show body instead of a file
  QString body;        // ShowTextBody
  // The find to return to: its position and length in the text as shown
  // at opening (-1: none), and the string and which occurrence of it is
  // the find, for a text shown with the other comment-code choice.
  qint64 findPosition = -1;
  int findLength = 0;
  QString findString;
  int findOccurrence = 0;
  QString baseFolder;
};

// What the viewer needs of the searches: the comment-code option and the
// cutting of commented passages.
struct TextViewerServices {
  std::function<bool()> commentCodesOn;
  std::function<void(bool)> setCommentCodesOn;
  std::function<bool(const QString &)> hasCommentCode;
  std::function<QString(const QString &)> withoutComments;
  // A text without any comment code: say so and show the code table.
  std::function<void()> noCommentCodes;
};

// The 0-based start of the occurrence-th find of what (exact case), each
// search going on after the previous hit; -1 when there are fewer.
qint64 nthOccurrence(const QString &text, const QString &what, int occurrence);

class frmShowText : public QDialog, public ModalDriver<frmShowText> {
 public:
  frmShowText(const ShowTextRequest &request, CorpusSettings &settings, TextViewerServices services,
              QWidget *parent = nullptr);
  static void showText(const ShowTextRequest &request, CorpusSettings &settings, TextViewerServices services,
                       QWidget *parent = nullptr);

  void loadText();
  // "Toggles &codes" (F8): comment passages cut out or shown.
  void toggleCodes();
  // "Origi&nal position" (F9).
  void originalPosition();
  // "&To storage area".
  void toStorage();
  // "F&onts" (Ctrl+1).
  void chooseFont();
  // "&Save": under another name.
  void saveAs();
  // "&Find" (Ctrl+F).
  void findString();
  QString file() const { return file_; }

  TextControl *TermDocument = nullptr;
  QLabel *lblLeftmargin = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdExit = nullptr, *cmdSave = nullptr, *cmdFind = nullptr, *cmdFonts = nullptr,
              *cmdCumClip = nullptr, *cmdCodes = nullptr, *cmdPosition = nullptr;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void layoutText();
  CorpusSettings &settings_;
  TextViewerServices services_;
  ShowTextRequest request_;
  QString file_;
  // What the text shown lacks of its file (empty: all of it): such a text
  // is never saved over that file.
  QString loadLoss_;
  bool codesAtOpening_ = false;
};

}  // namespace vh::corpus
