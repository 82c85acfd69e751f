#pragma once
// The engine's reasons for a failed page, certificate or download as the
// status codes of the suite's table (HTTP codes as they are, the Windows
// Internet codes that mean the same where one fits).

class QWebEngineLoadingInfo;

namespace vh {

// A navigation error's code; 0 when the load did not fail.
int navigateErrorCode(const QWebEngineLoadingInfo &info);
// A certificate problem (QWebEngineCertificateError::Type).
int certificateErrorCode(int certificateErrorType);
// A failed download's reason (QWebEngineDownloadRequest's interrupt
// reason); 0 when the failure lies with the local file, the user or the
// program.
int downloadFailureCode(int interruptReason);

}  // namespace vh
