// The slices' landing on the real kitchen's slots: every slice must end where
// the child sees its mark, also for the slot groups that lie turned.
#include "RealKitchenFixture.h"

#include <string>
#include <vector>

namespace pk {
namespace {

class SliceLanding : public test::RealKitchenFixture {};

TEST_F(SliceLanding, EverySliceEndsOnItsMarkAsTheChildSeesIt) {
    struct Case {
        const char* group;
        void (*land)(CreatingElements&);
    };
    const Case cases[] = {
        {"TCP", [](CreatingElements& k) { k.TCP(); }},
        {"OCP", [](CreatingElements& k) { k.OCP(); }},
        {"CCP", [](CreatingElements& k) { k.CCP(); }},
    };
    ASSERT_NE(kitchen, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        SceneObject& group = scene().find(c.group);
        SceneObject& slots = scene().find(std::string(c.group) + "Ind");
        slots.setLocalScale({1, 1, 1}); // as the drag shows it while the slices are held
        std::vector<Vec3> marks;
        for (std::size_t i = 0; i < group.childCount(); ++i)
            marks.push_back(scene().find(group.child(i).name() + "Ind").worldPosition());
        ASSERT_EQ(marks.size(), 6u);

        c.land(*kitchen);
        for (std::size_t i = 0; i < group.childCount(); ++i) {
            const Vec3 at = group.child(i).worldPosition();
            EXPECT_NEAR(at.x, marks[i].x, 1e-3f) << group.child(i).name();
            EXPECT_NEAR(at.y, marks[i].y, 1e-3f) << group.child(i).name();
        }
        EXPECT_FLOAT_EQ(slots.localScale().x, 0);
    }
}

} // namespace
} // namespace pk
