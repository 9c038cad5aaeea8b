/*
 * Builds the read-only page of a job or offer. It shows a head with number, kind and optional
 * title, a status line, the period, and then the client and location contact rows, all placed in
 * the shared sales detail frame. Translatable texts are set through retranslateWith callbacks that
 * hold copies of the job, so a language change rewrites the labels without a rebuild. Contact rows
 * share the opener that is read once from the container.
 */
#include "features/jobs/job_detail_page.h"

#include "features/jobs/job_contact_row.h"
#include "features/records/job_texts.h"
#include "features/sales/sales_page_frame.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/app_title_bar.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Blank or whitespace-only values show an em dash; for example, "  " gives "—".
QString jobDetailDash(const QString &text) { return text.trimmed().isEmpty() ? QStringLiteral("—") : text; }

// An icon, a light label and the value on one line; the label follows the language.
QWidget *jobDetailInfoLine(QWidget *owner, MaterialIcon icon, std::function<QString()> label, const QString &value) {
    auto *line = new QWidget;
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new IconLabel(icon, 18, BrantelColors::iconGrey));
    auto *caption = new AppText(QString(), AppTextVariant::light);
    caption->setMinimumWidth(60);
    layout->addWidget(caption);
    auto *text = new AppText(value);
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    // The label function is called again on each language change, while the value stays as first
    // given.
    retranslateWith(owner, [caption, label = std::move(label)] { caption->setText(label()); });
    return line;
}

AppText *jobDetailHeading(QWidget *owner, std::function<QString()> text) {
    auto *heading = new AppText(QString(), AppTextVariant::title);
    retranslateWith(owner, [heading, text = std::move(text)] { heading->setText(text()); });
    return heading;
}

} // namespace

JobDetailPage::JobDetailPage(ProviderContainer &container, Job job, QWidget *parent)
    : Page(parent), m_job(std::move(job)) {
    setObjectName(QStringLiteral("JobDetailPage"));
    // j refers to the member. Lambdas below that capture j by value copy the job.
    const Job &j = m_job;
    const ContactOpener opener = container.read(contactOpenerProvider);

    auto *cardBody = new QWidget;
    auto *lines = new QVBoxLayout(cardBody);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    // Offers get a document icon, other jobs a work icon.
    QVBoxLayout *headTexts =
        addSalesDetailHead(lines, j.isOffer() ? MaterialIcons::description : MaterialIcons::work, j.number());
    auto *kind = new AppText(QString(), AppTextVariant::light);
    retranslateWith(this, [kind, j] { kind->setText(objectBaseTypeReadable(j)); });
    headTexts->addWidget(kind);
    if (j.hasJobTitle()) {
        auto *title = new AppText(j.jobTitle);
        title->setWordWrap(true);
        QFont font = title->font();
        font.setItalic(true);
        title->setFont(font);
        headTexts->addWidget(title);
    }
    if (j.hasWorkflowState())
        lines->addWidget(jobDetailInfoLine(this, MaterialIcons::flag, [] { return tr("Status"); }, j.workflowStateName));
    lines->addSpacing(6);
    lines->addWidget(jobDetailHeading(this, [] { return tr("Period"); }));
    lines->addWidget(jobDetailInfoLine(this, MaterialIcons::event, [] { return tr("From"); }, jobDetailDash(j.start)));
    lines->addWidget(jobDetailInfoLine(this, MaterialIcons::event, [] { return tr("To"); }, jobDetailDash(j.end)));

    // Role and name are functions, so each row can fetch its texts again after a language change.
    struct ContactLine {
        QString guid;
        std::function<QString()> role;
        std::function<QString()> name;
    };
    const auto addContacts = [&](std::function<QString()> heading, const QList<ContactLine> &contacts) {
        lines->addSpacing(6);
        lines->addWidget(jobDetailHeading(this, std::move(heading)));
        for (const ContactLine &contact : contacts) {
            // Every contact gets a row. A row with a blank GUID shows its texts but cannot be
            // opened.
            auto *row = new JobContactRow(contact.guid, opener);
            retranslateWith(row, [row, contact] { row->setTexts(contact.role(), contact.name()); });
            m_contactRows.append(row);
            lines->addWidget(row);
        }
    };
    addContacts([] { return tr("Client"); },
                {{j.clientGuid, [] { return tr("Business contact"); }, [j] { return clientNameReadable(j); }},
                 {j.clientPersonGuid, [] { return tr("Contact person"); }, [j] { return clientPersonNameReadable(j); }}});
    addContacts([] { return tr("Location"); },
                {{j.locationGuid, [] { return tr("Business contact"); }, [j] { return locationNameReadable(j); }},
                 {j.locationPersonGuid, [] { return tr("Contact person"); },
                  [j] { return locationPersonNameReadable(j); }}});

    // The frame supplies the scaffold, the card and the back button. The back button becomes the
    // page's focus proxy, so focusing the page focuses it.
    const SalesPageFrame frame = buildSalesDetailFrame(this, container, cardBody);
    m_scaffold = frame.scaffold;
    m_card = frame.card;
    setFocusProxy(frame.back);
    retranslateWith(this, [this] { retranslate(); });
}

void JobDetailPage::retranslate() {
    // Without a number, the title bar falls back to the readable object type.
    m_scaffold->titleBar()->setTitle(m_job.number().trimmed().isEmpty() ? objectBaseTypeReadable(m_job)
                                                                        : m_job.number());
    m_card->setTitle(m_job.isOffer() ? tr("Offer information") : tr("Job information"));
}
