#pragma once
// frmSaving, "Saving current text file to disk ...": a small notice that
// names the file being written.  The writer shows it without waiting and
// closes it when done; it takes no input.

#include <QDialog>
#include <QString>

class QTextEdit;

namespace vh {

class frmSaving : public QDialog {
 public:
  // fileText is what the box shows (the callers put a line end on either
  // side of the file's name).  Without one the notice is its caption
  // alone, a window little higher than its title bar.
  explicit frmSaving(const QString &fileText, QWidget *parent = nullptr);

  QTextEdit *txtWhichFile = nullptr;

  // Shows the notice without waiting and lets it paint; the caller deletes
  // it when the file is written.
  static frmSaving *showNotice(const QString &fileText, QWidget *parent = nullptr);

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
};

}  // namespace vh
