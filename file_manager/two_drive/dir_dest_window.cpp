#include "file_manager/two_drive/dir_dest_window.h"

#include <QDir>

#include "common/core/host.h"
#include "common/core/folder_browser.h"

namespace vh::shelver {

QString dirDestCaption(int mode) {
  return mode == 2 ? QStringLiteral("Target for MOVING folders") : QStringLiteral("Target for COPYING folders");
}

frmDirDest::frmDirDest(int m, const QString &start, QWidget *parent) : mode(m), startFolder(start), owner(parent) {}

void frmDirDest::showModal(const QString &startFolder, QWidget *parent) {
  Host &h = Host::current();
  h.DialogResult = 0;
  frmDirDest w(h.value(QStringLiteral("DirDestMode")).toInt(), startFolder, parent);
  runModal(w);
}

void frmDirDest::exec() {
  FolderBrowser browser;
  browser.Title = dirDestCaption(mode);
  browser.Owner = owner;
  browser.EditBox = true;
  browser.InitialDir = startFolder;
  const QString chosen = browser.BrowseForFolder();
  if (!chosen.isEmpty()) proceed(chosen);
}

void frmDirDest::proceed(const QString &folder) {
  Host &h = Host::current();
  QString path = QDir::cleanPath(folder);
  h.setValue(QStringLiteral("DirDestTarget"), path);
  h.DialogResult = 1;
}

}  // namespace vh::shelver
