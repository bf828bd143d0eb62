#pragma once

// A copy of a model's tree built only from what the model's signals say, as a view builds its own
// picture, and compared with the model after every change it announces: rows inserted, removed
// and moved, data changed, layouts changed and resets. A model that changes rows without saying
// so, says so with the wrong rows, or says one thing and does another leaves the mirror unequal.
// A layout change is followed without persistent indexes, so that the mirror holds none that the
// model could see: rows are matched by what they show.

#include <QAbstractItemModel>
#include <QObject>
#include <QPersistentModelIndex>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KovrelTest {

class CModelMirror {
public:
    // roles: what each node keeps of its row, besides the display text.
    explicit CModelMirror(QAbstractItemModel& model, std::vector<int> roles = {})
        : m_model(model), m_roles(std::move(roles)) {
        m_roles.insert(m_roles.begin(), Qt::DisplayRole);
        copy(QModelIndex(), m_root);
        connect();
    }
    ~CModelMirror() {
        for (const QMetaObject::Connection& connection : m_connections) {
            QObject::disconnect(connection);
        }
    }
    CModelMirror(const CModelMirror&) = delete;
    CModelMirror& operator=(const CModelMirror&) = delete;

    // Empty while the mirror has equalled the model after each change; else the first step at
    // which it did not, and how.
    const std::string& difference() const { return m_difference; }
    int resets() const { return m_resets; }

private:
    struct Node {
        std::vector<QVariant> values;
        std::vector<std::unique_ptr<Node>> children;
    };

    void connect() {
        QAbstractItemModel* model = &m_model;
        const auto add = [&](QMetaObject::Connection connection) {
            m_connections.push_back(std::move(connection));
        };
        add(QObject::connect(model, &QAbstractItemModel::rowsInserted, model,
                             [this](const QModelIndex& parent, int first, int last) {
                                 Node* node = nodeAt(parent);
                                 if (!node) return failed("insertion under an unknown row");
                                 if (first > static_cast<int>(node->children.size())) {
                                     return failed("insertion past the end");
                                 }
                                 for (int row = first; row <= last; ++row) {
                                     auto child = std::make_unique<Node>();
                                     copy(m_model.index(row, 0, parent), *child);
                                     node->children.insert(node->children.begin() + row,
                                                           std::move(child));
                                 }
                                 changed("rowsInserted");
                             }));
        add(QObject::connect(model, &QAbstractItemModel::rowsRemoved, model,
                             [this](const QModelIndex& parent, int first, int last) {
                                 Node* node = nodeAt(parent);
                                 if (!node || last >= static_cast<int>(node->children.size())) {
                                     return failed("removal of rows the mirror does not have");
                                 }
                                 node->children.erase(node->children.begin() + first,
                                                      node->children.begin() + last + 1);
                                 changed("rowsRemoved");
                             }));
        add(QObject::connect(
            model, &QAbstractItemModel::rowsAboutToBeMoved, model,
            [this](const QModelIndex& source, int, int, const QModelIndex& destination, int) {
                m_moveSource = path(source);
                m_moveDestination = path(destination);
            }));
        add(QObject::connect(
            model, &QAbstractItemModel::rowsMoved, model,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int row) {
                Node* from = nodeAt(m_moveSource);
                Node* to = nodeAt(m_moveDestination);
                if (!from || !to || last >= static_cast<int>(from->children.size())) {
                    return failed("move of rows the mirror does not have");
                }
                std::vector<std::unique_ptr<Node>> moving;
                for (int i = first; i <= last; ++i) moving.push_back(std::move(from->children[i]));
                from->children.erase(from->children.begin() + first,
                                     from->children.begin() + last + 1);
                if (from == to && row > last) row -= last - first + 1;
                to->children.insert(to->children.begin() + row,
                                    std::make_move_iterator(moving.begin()),
                                    std::make_move_iterator(moving.end()));
                changed("rowsMoved");
            }));
        add(QObject::connect(
            model, &QAbstractItemModel::dataChanged, model,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QVector<int>&) {
                Node* node = nodeAt(topLeft.parent());
                if (!node) return failed("data changed under an unknown row");
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    if (row >= static_cast<int>(node->children.size())) {
                        return failed("data changed in a row the mirror does not have");
                    }
                    read(m_model.index(row, 0, topLeft.parent()), *node->children[row]);
                }
                changed("dataChanged");
            }));
        add(QObject::connect(model, &QAbstractItemModel::layoutChanged, model, [this] {
            if (!rearrange(QModelIndex(), m_root)) return failed("a layout change changed rows");
            changed("layoutChanged");
        }));
        add(QObject::connect(model, &QAbstractItemModel::modelReset, model, [this] {
            ++m_resets;
            m_root = Node();
            copy(QModelIndex(), m_root);
            changed("modelReset");
        }));
    }

    // A layout change only puts rows in another order, at any level, each row with all below it:
    // the mirror's rows are matched to the model's by what they show, kept in the order the
    // model now has them, and their children matched in turn. False when the model's rows are
    // not the mirror's (rows came or went, or a row shows something else).
    bool rearrange(const QModelIndex& index, Node& node) const {
        const int rows = m_model.rowCount(index);
        if (rows != static_cast<int>(node.children.size())) return false;
        std::vector<std::unique_ptr<Node>> old = std::move(node.children);
        node.children.clear();
        for (int row = 0; row < rows; ++row) {
            Node probe;
            read(m_model.index(row, 0, index), probe);
            auto match = old.begin() + row;  // most rows keep their place
            if (!*match || (*match)->values != probe.values) {
                match = std::find_if(old.begin(), old.end(), [&](const auto& child) {
                    return child && child->values == probe.values;
                });
            }
            if (match == old.end()) return false;
            node.children.push_back(std::move(*match));
        }
        for (int row = 0; row < rows; ++row) {
            if (!rearrange(m_model.index(row, 0, index), *node.children[row])) return false;
        }
        return true;
    }

    // The rows from the top down to the index.
    static std::vector<int> path(QModelIndex index) {
        std::vector<int> rows;
        for (; index.isValid(); index = index.parent()) rows.push_back(index.row());
        std::reverse(rows.begin(), rows.end());
        return rows;
    }
    Node* nodeAt(const std::vector<int>& rows) {
        Node* node = &m_root;
        for (int row : rows) {
            if (row < 0 || row >= static_cast<int>(node->children.size())) return nullptr;
            node = node->children[row].get();
        }
        return node;
    }
    Node* nodeAt(const QModelIndex& index) { return nodeAt(path(index)); }

    void read(const QModelIndex& index, Node& node) const {
        node.values.clear();
        for (int role : m_roles) node.values.push_back(index.data(role));
    }
    void copy(const QModelIndex& index, Node& node) const {
        if (index.isValid()) read(index, node);
        node.children.clear();
        for (int row = 0; row < m_model.rowCount(index); ++row) {
            auto child = std::make_unique<Node>();
            copy(m_model.index(row, 0, index), *child);
            node.children.push_back(std::move(child));
        }
    }

    // Where the mirror and the model part, or empty.
    std::string compare(const QModelIndex& index, const Node& node) const {
        const int rows = m_model.rowCount(index);
        if (rows != static_cast<int>(node.children.size())) {
            return "rows under " + describe(index) + ": model " + std::to_string(rows) +
                   ", mirror " + std::to_string(node.children.size());
        }
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = m_model.index(row, 0, index);
            for (std::size_t role = 0; role < m_roles.size(); ++role) {
                if (child.data(m_roles[role]) != node.children[row]->values[role]) {
                    return "row " + describe(child) + ", role " + std::to_string(m_roles[role]) +
                           ": model '" + child.data(m_roles[role]).toString().toStdString() +
                           "', mirror '" +
                           node.children[row]->values[role].toString().toStdString() + "'";
                }
            }
            std::string difference = compare(child, *node.children[row]);
            if (!difference.empty()) return difference;
        }
        return std::string();
    }
    static std::string describe(const QModelIndex& index) {
        if (!index.isValid()) return "the top";
        std::string text;
        for (int row : path(index)) text += "/" + std::to_string(row);
        return text + " '" + index.data().toString().toStdString() + "'";
    }

    void changed(const char* what) {
        ++m_changes;
        if (!m_difference.empty()) return;
        const std::string difference = compare(QModelIndex(), m_root);
        if (!difference.empty()) {
            m_difference =
                "after change " + std::to_string(m_changes) + " (" + what + "): " + difference;
        }
    }
    void failed(const char* what) {
        if (m_difference.empty()) {
            m_difference = "at change " + std::to_string(m_changes + 1) + ": " + what;
        }
    }

    QAbstractItemModel& m_model;
    std::vector<int> m_roles;
    Node m_root;
    std::vector<int> m_moveSource;
    std::vector<int> m_moveDestination;
    std::vector<QMetaObject::Connection> m_connections;
    std::string m_difference;
    int m_changes = 0;
    int m_resets = 0;
};

}  // namespace KovrelTest
