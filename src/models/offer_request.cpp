/*
 * Serializes an offer request into one `offerrequest` element. Each chosen position is nested as a
 * `jobposition` whose fields the position writes itself.
 */
#include "models/offer_request.h"

void OfferRequest::buildInto(XmlBuilder &builder) const {
    builder.element("offerrequest", [&] {
        builder.element("guid", guid);
        builder.element("clientguid", clientGuid);
        builder.element("clientpersonguid", clientPersonGuid);
        builder.element("offerrequesttitle", title);
        builder.element("targettype", targetType);
        builder.element("jobpositions", [&] {
            // Positions are written in list order.
            for (const JobPosition &position : jobPositions)
                builder.element("jobposition", [&] { position.buildFields(builder); });
        });
    });
}
