#pragma once
// frmNotify ("Notification"): the small notice a long file operation keeps
// on screen while it runs.  Its caption names the target drive's label and
// type, `Txt1` the drive's space, `ThisTxt` what the operation does and
// `ThisDirectory` the folder it is reading.  Esc shows the cancel notice
// (frmInterrupt) and then sets the operation's escape request to 27, which
// the operation reads at its next check and stops.  The notice never waits:
// it is shown modeless and hidden by the operation when it ends.

#include <QDialog>
#include <QString>

class QLabel;

namespace vh::shelver {

inline constexpr int kEscapeRequested = 27;
// The program's words in the cancel notice (frmInterrupt) after a stop.
inline const QString kShelverCancelNotice = QStringLiteral("Key pressed / mouse clicked -- process cancelled.");

// The drive as the operation read it before it started.
struct NotifyDrive {
  QString label;
  QString typeText;
  qint64 totalBytes = 0;
  qint64 freeBytes = 0;
};

// "Label: " + label + "  |  Type: " + type.
QString notifyCaption(const NotifyDrive &drive);
// "Total space  " + total + "  |  Used by files  " + used + "  |  Remaining  "
// + free, each "###,###,###" (so zero reads as nothing).
QString notifySpaceText(const NotifyDrive &drive);

class frmNotify : public QDialog {
 public:
  // `escapeRequest` is the operation's own; it must outlive the notice.
  frmNotify(const NotifyDrive &drive, int &escapeRequest, QWidget *parent = nullptr);

  // Shown modeless over the owner's window, whole inside the work area,
  // with the keyboard, so Esc reaches it.
  void showNotice();
  // What the operation does and the folder it is reading; both are cut in
  // the middle to the notice's width, so the notice keeps its size.
  void setTask(const QString &text);
  void setFolder(const QString &folder);

  QLabel *Txt1 = nullptr;
  QLabel *ThisTxt = nullptr;
  QLabel *ThisDirectory = nullptr;

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  // The notice goes when the operation ends; Esc is the way to stop it.
  void reject() override {}
  void closeEvent(QCloseEvent *event) override;

 private:
  void setFitted(QLabel *label, const QString &text);
  int &escapeRequest_;
};

}  // namespace vh::shelver
