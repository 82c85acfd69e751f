#pragma once
// frmHyperlink "Add hyperlink to email text": builds a web link for a text
// that goes out by e-mail.  The address and link text come from the two
// boxes or from the list of saved links (settings line 1130, read on
// opening, written on closing); Accept puts the link on the clipboard as
// rich text and HTML, and the document window pastes it.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "word_processor/text_stores/email_link_list.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QMimeData;
class QPushButton;

namespace vh {
class Grid;
}

namespace vh::scribe {

// The link as the clipboard gets it: "<A HREF=...>" with address and text
// escaped, the same link as rich text, and the text alone.
QString emailLinkHtml(const QString &address, const QString &text);
QMimeData *emailLinkMimeData(const QString &address, const QString &text);

class frmHyperlink : public QDialog, public ModalDriver<frmHyperlink> {
  Q_OBJECT
 public:
  explicit frmHyperlink(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  void ReadList();
  bool WriteList();
  void mnuDeleteItem_Click();
  void mnuPutInList_Click();
  void mnuGetFromList_Click();
  void mnuLoadItem_Click();
  void mnuOpenList_Click();
  void mnuSaveList_Click();
  void mnuAccept_Click();
  void MoveDown();
  void MoveUp();
  QList<EmailHyperlink> links() const;

  QMenuBar *menuBar = nullptr;
  Grid *iGridHyperlink = nullptr;
  QLineEdit *txtAddress = nullptr, *txtLinkText = nullptr;
  QLabel *lblHyperlinkFile = nullptr;
  QPushButton *Image1 = nullptr, *Image2 = nullptr;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void fitColumns();
  // The list shown written to its file, or, when it cannot be (or no file
  // is named for rows put in), the user asked whether to let it go: true
  // when it may go.
  bool keepOrLetGoList(const QString &question = QStringLiteral("Open the other list all the same?"));
  void setLinks(const QList<EmailHyperlink> &links);
  QString path_;
  // The list shown is the file's (or there was no file): only then may
  // closing write it.
  bool listRead_ = true;
  bool closing_ = false;
};

}  // namespace vh::scribe
