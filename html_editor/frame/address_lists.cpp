// The website and e-mail address lists as sources of addresses for the text.

#include <QDir>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/history_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "html_editor/frame/email_list_window.h"
#include "html_editor/frame/main_window.h"
#include "html_editor/frame/pagewright.h"

namespace vh::pagewright {

namespace {

frmWebList::Options pagewrightWebListOptions() {
  // The program's own form: its menus without the suite's "&Misc", its own
  // open, save and browser dialogs, "&Edit item" a menu item only.
  frmWebList::Options options;
  options.keepsPlace = true;
  options.editButton = false;
  options.duplicateKey = QKeySequence(Qt::CTRL | Qt::Key_F5);
  options.groupWindowKey = QKeySequence(Qt::Key_F9);
  options.saveTitle = QStringLiteral("Save website list to disk");
  options.openTitle = QStringLiteral("Get website list from disk");
  options.browserTitle = QStringLiteral("Specify browser to use");
  options.listFilter = QStringLiteral("List of websites (*.lst)|*.lst|All files (*.*)|*.*");
  options.openProposesList = true;
  options.infoOfListFolder = true;
  // The file-information window counts the entries in its "Items" row.
  options.infoCountAfterName = false;
  options.infoDateFormat = QStringLiteral("dddd, mmm d yyyy");
  options.dropBlankGroups = true;
  options.captionCountsSitesOnly = true;
  options.widenToBar = true;
  return options;
}

}  // namespace

void Pagewright::ShowWebsiteList(QWidget *owner) { frmWebList::showModal(pagewrightWebListOptions(), owner ? owner : &main_); }

QString Pagewright::PickWebAddress(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickedListEntry"), QString());
  h.DialogResult = 0;
  frmWebList::Options options = pagewrightWebListOptions();
  options.pickMode = true;
  frmWebList::showModal(options, owner ? owner : &main_);
  const QString picked = h.value(QStringLiteral("PickedListEntry")).toString();
  h.DialogResult = 0;
  return picked;
}

QString Pagewright::PickEmailAddress(QWidget *owner, int *result) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickedListEntry"), QString());
  h.DialogResult = 0;
  frmEmailList::showModal(*this, owner ? owner : &main_);
  if (result) *result = h.DialogResult;
  h.DialogResult = 0;
  return h.value(QStringLiteral("PickedListEntry")).toString();
}

QString Pagewright::ShowWebAddressHistory() {
  RetrievedWebAddress.clear();
  auto *history = static_cast<frmHistory *>(history_.data());
  if (!history) {
    HistoryWindowForm form;
    form.caption = QStringLiteral("Web page addresses; File: ") + WebAddressListPath;
    form.centreOnWorkArea = true;
    QFont f;
    if (const QString name = settings.text(line::NameBoxFontName); !name.isEmpty()) f.setFamily(name);
    if (const int size = int(settings.number(line::NameBoxFontSize)); size > 0) f.setPointSize(size);
    form.listFont = f;
    form.savingNotice = true;
    form.sayUnreadable = true;
    // Parented to the main window, it lasts as long as the program.
    history = new frmHistory(WebAddressListPath, QString(), form, &main_);
    ApplyUserFontToControls(history, 0);
    if (form.listFont) history->ListView1->setFont(*form.listFont);
    history_ = history;
  }
  history->HistoryChoice.clear();
  history->showAgain();
  RetrievedWebAddress = history->HistoryChoice;
  FocusActiveEditor();
  return RetrievedWebAddress;
}

void Pagewright::SaveWebAddressList() {
  if (auto *history = static_cast<frmHistory *>(history_.data())) history->writeList();
}

void Pagewright::InsertWebAddress() {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  const QString picked = PickWebAddress(&main_);
  TextControl *t = activeEditor();
  if (!picked.isEmpty() && t) {
    t->setSelText(picked);
    ShowDocumentAltered();
  }
  FocusActiveEditor();
}

void Pagewright::InsertOrMailEmailAddress() {
  if (ViewMode == view::WebPage) {
    WarnNotInTxtPadOrPreview();
    return;
  }
  int result = 0;
  const QString picked = PickEmailAddress(&main_, &result);
  if (picked.isEmpty()) {
    FocusActiveEditor();
    return;
  }
  if (result == 2) {
    const int answer =
        msgBox(QStringLiteral("Enter the subject for this email and use Ctrl-V or the \"Paste\" option\r\n"
                              "to insert your email into the body of the email text"),
               mb::OkCancel | mb::Information);
    // The address is handed to the mail program as a mailto address, never to a shell.
    if (answer == mb::Ok) {
      QUrl mail;
      mail.setScheme(QStringLiteral("mailto"));
      mail.setPath(picked, QUrl::DecodedMode);
      // Where nothing takes the address, the user is told so rather than
      // left waiting for a message window that never comes.
      if (!DesktopHasMailProgram() || !openWithDesktop(mail))
        msgBox(joinLines({QStringLiteral("No e-mail program could be started for this address:"), QString(), picked,
                          QString(), QStringLiteral("Make an e-mail program the desktop's program for \"mailto\" addresses.")}),
               mb::OkOnly | mb::Exclamation);
    }
    FocusActiveEditor();
    return;
  }
  if (TextControl *t = activeEditor()) {
    t->setSelText(picked);
    ShowDocumentAltered();
  }
  FocusActiveEditor();
}

}  // namespace vh::pagewright
