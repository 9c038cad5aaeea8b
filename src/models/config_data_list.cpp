/*
 * Collects configuration entries by walking the whole subtree below a node with a pugixml tree
 * walker.
 */
#include "models/config_data_list.h"

#include <cstring>

namespace {

class ConfigDataCollector final : public pugi::xml_tree_walker {
public:
    explicit ConfigDataCollector(QList<ConfigData> &entries) : m_entries(entries) {}

    // Returning true keeps the walk going, so a `configdata` nested inside another one is
    // collected too; the name comparison is case-sensitive.
    bool for_each(pugi::xml_node &node) override {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "configdata") == 0)
            m_entries.append(ConfigData::fromXml(node));
        return true;
    }

private:
    QList<ConfigData> &m_entries;
};

} // namespace

ConfigDataList ConfigDataList::fromXml(const pugi::xml_node &node) {
    ConfigDataList list;
    ConfigDataCollector collector(list.entries);
    // pugixml walks the tree without recursion, so deep nesting cannot exhaust the stack.
    pugi::xml_node walked = node;
    // traverse is a non-const member, hence the copied handle, which still refers to the same
    // document.
    walked.traverse(collector);
    return list;
}
