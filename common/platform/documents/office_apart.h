#pragma once
// LibreOffice run headless apart from the user's copy: a profile of its own,
// so that a running office suite neither takes the job nor is disturbed by
// it, and a temporary folder (TMPDIR) of its own beside the profile.
// LibreOffice leaves a folder of its own (lu*.tmp) in its temporary folder
// when it ends right after setting a profile up, or is ended on a time-out;
// both go with this object's folder when it is destroyed, so no run leaves
// anything in the system's temporary folder.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

namespace vh {

class OfficeApart {
 public:
  OfficeApart();
  // False when no temporary folder could be made.
  bool isValid() const { return folder_.isValid(); }
  QString errorString() const { return folder_.errorString(); }

  // Sets the profile up for `program` with a start that does nothing else:
  // on its first start in a new profile LibreOffice sets the profile up,
  // ends and starts itself again, and a conversion that brought that about
  // started the office twice and hung on the ending copy handing the job
  // over.  False (with `error`) when the start failed or hung.
  bool prepare(const QString &program, QString *error = nullptr);

  // The arguments that start it in its profile, headless, restoring nothing.
  QStringList arguments() const;
  // Points the process's temporary folder into this object's folder.
  void apply(QProcess &process) const;

 private:
  QTemporaryDir folder_;
};

}  // namespace vh
