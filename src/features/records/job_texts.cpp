/*
 * Builds translated display strings for jobs, offers, parts and check instructions, putting a
 * placeholder in place of each blank field. partDisplayName is also used by the report texts, so
 * parts are named the same in both places.
 */
#include "features/records/job_texts.h"

#include "models/display_text.h"

#include <QCoreApplication>

namespace {

QString jobTextsNoBusinessContact() {
    return QCoreApplication::translate("JobTexts", "No business contact");
}

QString jobTextsNoContactPerson() {
    return QCoreApplication::translate("JobTexts", "No contact person");
}

} // namespace

QString jobTitleOrPlaceholder(const Job &job) {
    return job.hasJobTitle() ? job.jobTitle : QCoreApplication::translate("JobTexts", "No title");
}

QString jobNumberAndTitle(const Job &job) {
    QString text = job.jobNumber.trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("JobTexts", "(no number)");
    // The number is trimmed but the title is appended as stored. Number " 12 " with title "Roof"
    // gives "12 - Roof"; a blank number with the same title gives "(no number) - Roof".
    if (job.hasJobTitle())
        text += QStringLiteral(" - ") + job.jobTitle;
    return text;
}

QString clientNameReadable(const Job &job) {
    return job.hasClient() ? job.clientName : jobTextsNoBusinessContact();
}

QString locationNameReadable(const Job &job) {
    // A missing location uses the same "No business contact" text as a missing client.
    return job.hasLocation() ? job.locationName : jobTextsNoBusinessContact();
}

QString clientPersonNameReadable(const Job &job) {
    return job.hasClientPerson() ? job.clientPersonName : jobTextsNoContactPerson();
}

QString locationPersonNameReadable(const Job &job) {
    return job.hasLocationPerson() ? job.locationPersonName : jobTextsNoContactPerson();
}

QString objectBaseTypeReadable(const Job &job) {
    return job.isOffer() ? QCoreApplication::translate("JobTexts", "Offer")
                         : QCoreApplication::translate("JobTexts", "Job");
}

QString partDisplayName(const QString &partNumber1, const QString &partNumber2, const QString &description) {
    // When both numbers are blank the joined name is empty and gets the placeholder. A non-blank
    // description is trimmed and appended in brackets, so a name "A1" with description " Screw "
    // becomes "A1 (Screw)".
    QString name = joinTrimmed(partNumber1, partNumber2, u" - ");
    if (name.isEmpty())
        name = QCoreApplication::translate("JobTexts", "No part number");
    if (hasText(description))
        name += QStringLiteral(" (") + description.trimmed() + u')';
    return name;
}

QString jobPositionPartName(const JobPositionPart &part) {
    return partDisplayName(part.partNumber1, part.partNumber2, part.description);
}

QString instructionTypeName(const CheckInstruction &instruction) {
    return instruction.isCheckInstruction() ? QCoreApplication::translate("JobTexts", "Check instruction")
                                            : QCoreApplication::translate("JobTexts", "Work instruction");
}
