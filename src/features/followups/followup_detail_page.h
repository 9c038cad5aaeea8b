#pragma once

// One follow-up: what it is, from whom and in which state, its document to open, and the
// confirmation as read or, with a signature, of its content. A document must have been opened
// on this page before it can be confirmed. Closes with true after a confirmation the server took.

#include "models/follow_up_item.h"
#include "navigation/page.h"
#include "platform/providers/providers.h"

#include <qcoro/qcorotask.h>

#include <optional>

class AppContainerWithTitle;
class AppPrimaryButton;
class AppScaffold;
class AppSecondaryButton;
class AppText;
class SignatureController;
class SignaturePad;
class QLabel;
class QToolButton;

class FollowupDetailPage : public Page {
    Q_OBJECT
public:
    FollowupDetailPage(ProviderContainer &container, FollowUpItem item, QWidget *parent = nullptr);

    QString pageName() const override { return QStringLiteral("FollowupDetailPage"); }

    const FollowUpItem &item() const { return m_item; }
    bool isOpened() const { return m_opened; }
    bool isBusy() const { return m_busy; }
    bool isFileLoading() const { return m_fileLoading; }

    AppPrimaryButton *openButton() const { return m_open; }
    AppPrimaryButton *confirmReadButton() const { return m_confirmRead; }
    AppPrimaryButton *confirmContentButton() const { return m_confirmContent; }
    AppSecondaryButton *clearSignatureButton() const { return m_clearSignature; }
    SignaturePad *signatureField() const { return m_signaturePad; }
    // The grey hint under the document ("open it first", "already confirmed"), or empty.
    QString hintText() const;

    QCoro::Task<> openFile();
    QCoro::Task<> confirmRead();
    QCoro::Task<> confirmContent();

    // The name the document is written under: the name with its extension, if it has one.
    static QString fileNameOf(const FollowUpItem &item);

private:
    QCoro::Task<> confirmWith(std::optional<QString> signatureBase64);
    void refresh();
    void retranslate();

    ProviderContainer &m_container;
    FollowUpItem m_item;
    bool m_busy = false;
    bool m_fileLoading = false;
    bool m_opened = false;

    AppScaffold *m_scaffold;
    QToolButton *m_back;
    AppContainerWithTitle *m_documentBox;
    QLabel *m_labels[4];
    QLabel *m_values[4];
    QLabel *m_commentsHeading;
    AppText *m_comment;
    AppPrimaryButton *m_open;
    AppContainerWithTitle *m_signatureBox;
    SignatureController *m_signature;
    SignaturePad *m_signaturePad;
    AppSecondaryButton *m_clearSignature;
    AppPrimaryButton *m_confirmContent;
    AppPrimaryButton *m_confirmRead;
    AppText *m_hint;
};
