#pragma once
// VH_Vault's side of the host contract: its frame, its settings lines
// behind the roles the shared windows use, the opening of a handed-over
// table, and its wallpaper window.

#include "common/core/host.h"

namespace vh::vault {

class VaultFrame;

class VaultHost : public vh::Host {
 public:
  explicit VaultHost(VaultFrame &frame);
  QWidget *mainWindow() const override;
  bool openFile(const QString &path) override;
  void showOptionUnavailable() override;
  void showNotEnoughSpace() override;
  void showWallpaper() override;
  void showClock() override;
  void showDirectoryLister(const QString &folder) override;
  QString activeDocumentFolder() const override;
  QList<LoadedDocumentInfo> loadedDocuments() const override;

 private:
  VaultFrame &frame_;
};

}  // namespace vh::vault
