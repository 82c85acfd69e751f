#include "web_browser/address_box.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/history_list.h"
#include "web_browser/address_list.h"

namespace vh::roamer {

static_assert(kMaxAddressListEntries == 32767, "the overfull list's message names the bound");

QString unreadableListText(const QString &path, const QString &error) {
  return QStringLiteral("This list cannot be read:") + kCrLf + kCrLf + QDir::toNativeSeparators(path) + kCrLf + kCrLf +
         error + kCrLf + kCrLf + QStringLiteral("It is left as it is and will not be written over.");
}

QStringList readAddressListFile(const QString &path, QComboBox &box) {
  const QFileInfo file(path);
  if (!file.exists()) return {};
  QString error;
  QByteArray bytes;
  AddressListContents contents;
  ListReadRules rules{QStringLiteral("It is not a list file."), kPageListFileLimit};
  rules.notText = rules.notAList;
  if (const ListFileStatus status = readListBytes(path, &bytes, &error, rules); status == ListFileStatus::Missing)
    return {};
  else if (status == ListFileStatus::Ok && (contents = readAddressListBytes(bytes)).overfull)
    error = QStringLiteral("It holds more than 32,767 addresses; the drop down list takes the first 32,767.");
  if (!error.isEmpty()) {
    withholdListFile(path);
    msgBox(unreadableListText(path, error), mb::OkOnly | mb::Exclamation);
    // The addresses of an overfull list are still offered; only the file
    // is left as it is.
    if (!contents.overfull) return {};
  }
  const QString shown = box.currentText();
  box.addItems(contents.entries);
  box.setEditText(shown);
  return contents.comments;
}

bool writeAddressListFile(const QString &path, const QStringList &comments, const QComboBox &box) {
  return writeRoamerListFile(path, comments + addressBoxEntries(box));
}

bool writeRoamerListFile(const QString &path, const QStringList &entries) {
  if (path.isEmpty() || isListFileWithheld(path)) return false;
  QString error;
  if (writeListFile(path, entries, &error)) return true;
  ReportSaveDeleteFailure(path, false, error);
  return false;
}

QStringList addressBoxEntries(const QComboBox &box) {
  QStringList list;
  for (int i = 0; i < box.count(); ++i) list << box.itemText(i);
  return list;
}

void addAddressToBox(QComboBox &box, const QString &opened) {
  const QString address = addressWithoutPassword(opened);
  if (!listableAddress(address) || box.count() >= kMaxAddressListEntries ||
      box.findText(address, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
    return;
  const QString shown = box.currentText();
  box.addItem(address);
  box.setEditText(shown);
}

}  // namespace vh::roamer
