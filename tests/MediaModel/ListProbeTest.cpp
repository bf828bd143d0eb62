// The media groups and the elements of a group against the layer's order, with changes landing
// just before the model reads the layer: the shortest known failing cases, then random windows and
// post-sequences of additions, removals and returns of the same GUID.

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/MediaModel/MediaGroupManagerModel.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>
#include <vector>

#include "support/FakeLogicalLayer.h"
#include "support/ListProbe.h"

namespace {

using namespace Kovrel;
using KovrelTest::add;
using KovrelTest::CFakeMediaGroupManager;
using KovrelTest::ProbeCase;
using KovrelTest::ProbeStep;
using KovrelTest::remove;

class CMediaList : public KovrelTest::CLayerList {
public:
    bool positions() const override { return false; }

protected:
    CFakeMediaGroupManager& manager() { return *m_layer->mediaGroupManager(); }
};

// The groups of a manager model, each shown by its group row.
class CGroups : public CMediaList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        for (const std::string& key : members) manager().addMediaGroup(key, key);
        settle();
    }
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        manager().deleteMediaGroup(step.key);
        if (step.kind == ProbeStep::Add) manager().addMediaGroup(step.key, step.key);
    }
    std::vector<std::string> layerOrder() override {
        std::vector<corvane::MediaGroupStruct> groups;
        manager().getAllMediaGroups(groups);
        std::vector<std::string> keys;
        for (const auto& group : groups) keys.push_back(group.strGUID);
        return keys;
    }
    QAbstractItemModel& build() override {
        MediaGroupParam param;
        param.showGroupRow = true;
        return own(std::make_unique<CMediaGroupManagerModel>(param, m_layer->mediaGroupManager()));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, MediaGroupGUIDRole); }
    std::vector<int> roles() const override { return {MediaGroupGUIDRole}; }
};

// The elements of group "A".
class CElements : public CMediaList {
public:
    void reset(const std::vector<std::string>& members) override {
        fresh();
        m_group = manager().addMediaGroup("A", "Lobby");
        for (const std::string& key : members) add(key);
        settle();
    }
    void apply(const ProbeStep& step) override {
        if (step.kind == ProbeStep::Move) return;
        m_group->removeElement(step.key);
        if (step.kind == ProbeStep::Add) add(step.key);
    }
    std::vector<std::string> layerOrder() override {
        std::vector<std::string> keys;
        for (const auto& element : m_group->elements()) keys.push_back(element->getGUID());
        return keys;
    }
    QAbstractItemModel& build() override {
        return own(std::make_unique<CMediaElementListModel>(m_layer->mediaGroupManager(), "A",
                                                            m_group, nullptr));
    }
    std::vector<std::string> shownOrder() override { return rows(*m_model, MediaElementGUIDRole); }
    std::vector<int> roles() const override { return {MediaElementGUIDRole}; }
    const char* hostSignal() const override { return "signalMediaGroupEvent"; }

private:
    void add(const std::string& key) {
        KovrelTest::MediaElementSpec spec;
        spec.guid = key;
        spec.name = key;
        m_group->addElement(spec);
    }
    std::shared_ptr<KovrelTest::CFakeMediaGroup> m_group;
};

// A GUID that comes back as a new object while the list is read, then one more addition.
TEST(ListProbe, MediaGroups) {
    CGroups groups;
    const ProbeCase returned{
        {"A", "B", "C"}, 0, "getAllMediaGroups", "", {remove("A"), add("A"), add("N")}, {}};
    EXPECT_EQ(KovrelTest::probe(groups, returned), "") << KovrelTest::describe(returned);
    EXPECT_EQ(KovrelTest::randomProbes(groups, 500, 4), "");
}

TEST(ListProbe, ElementsOfAMediaGroup) {
    CElements elements;
    const ProbeCase returned{
        {"A0", "A1"}, 0, "getMediaElementsOfGroup", "A", {remove("A0"), add("A0"), add("x")}, {}};
    EXPECT_EQ(KovrelTest::probe(elements, returned), "") << KovrelTest::describe(returned);
    EXPECT_EQ(KovrelTest::randomProbes(elements, 500, 4), "");
}

// A host's slot on the list's public signal may wait for the GUI thread while the list moves a
// row.
TEST(ListProbe, AHostSlotThatWaitsForTheGuiThreadHangsNoList) {
    for (const bool blockingQueued : {true, false}) {
        SCOPED_TRACE(blockingQueued ? "blocking queued slot" : "direct slot, blocking call");
        EXPECT_EQ(KovrelTest::hostWaitsForTheGuiThread<CElements>(blockingQueued), "");
    }
}

}  // namespace
