#pragma once
// VH_Vault's side of the host contract: its frame, its settings lines
// behind the roles the shared windows use, the opening of a handed-over
// table, its wallpaper window, and its own form of the file dialog.

#include "common/core/host.h"

namespace vh::vault {

class VaultFrame;

class VaultHost : public vh::Host {
 public:
  explicit VaultHost(VaultFrame &frame);
  ~VaultHost() override;
  QWidget *mainWindow() const override;
  bool openFile(const QString &path) override;
  void showOptionUnavailable() override;
  void showNotEnoughSpace() override;
  void showWallpaper() override;
  void showClock() override;
  void showDirectoryLister(const QString &folder) override;
  // The input box's "Small Explorer": the sibling program alone, whatever
  // folder the box names.
  void runSmallExplorer(const QString &folder) override;
  // The program's "Set your program", for the shared windows' "&Your
  // program" (the file dialog's favourite locations), over the window that
  // asked.
  void showYourProgram() override;
  QString activeDocumentFolder() const override;
  QList<LoadedDocumentInfo> loadedDocuments() const override;

 private:
  VaultFrame &frame_;
};

}  // namespace vh::vault
