/*
 * Fills a CurrentUser from the login data element. It reads each field from the child with the
 * same name written in lower case. Yes/no rights go through childFlag, the ids and the cost
 * carrier through childInt, and names and logo through childText.
 */
#include "models/current_user.h"

#include "platform/xml/xml_reader.h"

CurrentUser CurrentUser::fromXml(const pugi::xml_node &node) {
    CurrentUser user;
    user.userId = childInt(node, "userid");
    user.clientUserId = childInt(node, "clientuserid");
    user.userType = childText(node, "usertype");
    user.username = childText(node, "username");
    user.fullName = childText(node, "fullname");
    user.isClientUser = childFlag(node, "isclientuser");
    user.allowPlanoTime = childFlag(node, "allowplanotime");
    user.allowSales = childFlag(node, "allowsales");
    // The cost-carrier flag and its number are read independently, so one may be set without the
    // other.
    user.presenceCostCarrierEnabled = childFlag(node, "presencecostcarrierenabled");
    user.presenceCostCarrier = childInt(node, "presencecostcarrier");
    user.allowService = childFlag(node, "allowservice");
    user.clientCompanyName = childText(node, "clientcompanyname");
    user.clientCompanyLogo = childText(node, "clientcompanylogo");
    return user;
}
