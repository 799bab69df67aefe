/*
 * Builds the same six-node tree in a new engine for each test and runs the tree helpers over it:
 * searches, walks, dumps, snapshots, ancestor queries, pose copying and cloning. Results are
 * mostly compared as joined names, so sibling order matters as much as content. Tests add their
 * own nodes where the basic tree has no suitable case, and run a frame where destruction has to
 * take effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/test/TestEngine.h"
#include "foundation/tree/ComponentExtensions.h"
#include "foundation/tree/LCAFinder.h"
#include "foundation/tree/SkeletonUtils.h"
#include "foundation/tree/TransformExtensions.h"
#include "foundation/tree/TreeOperations.h"
#include "foundation/tree/TreeSnapshot.h"
#include "foundation/tree/TreeUtils.h"
#include "foundation/tree/TreeVisitor.h"

namespace {

using namespace foundation;
using eng::SceneObject;
using eng::Transform;

// The id tells apart several markers on one object, which an object name could not do.
struct Marker : eng::Component {
    explicit Marker(std::string id) : id(std::move(id)) {}
    std::string id;
};

// Root
//   A
//     A1
//   B
//     B1
//     B2
class TreeTest : public ::testing::Test {
protected:
    // Without a parent the node goes to the top of the scene. New children are placed last, so the
    // order of the calls is the sibling order that the expected texts rely on.
    Transform& Make(const std::string& name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent ? parent->Owner() : nullptr)->GetTransform();
    }
    template <class R>
    static std::string Names(const R& range) {
        std::string names;
        for (Transform* t : range) names += (names.empty() ? "" : ",") + t->Owner()->Name();
        return names;
    }

    // Members are initialised in the order they are declared: the engine must exist before the
    // first Make, and each parent before its children.
    eng::test::TestEngine engine;
    Transform& root = Make("Root");
    Transform& a = Make("A", &root);
    Transform& a1 = Make("A1", &a);
    Transform& b = Make("B", &root);
    Transform& b1 = Make("B1", &b);
    Transform& b2 = Make("B2", &b);
};

TEST_F(TreeTest, FindNodeSearchesDepthFirstByIndexOnlyWhenRecursive) {
    // The deeper Twin lies under A, the first child, and the shallower one under B. Finding the
    // deeper one from the root rules out a search level by level.
    Make("Twin", &a1);
    Transform& shallowTwin = Make("Twin", &b);
    // Without recursion only the starting node itself is compared, so even the direct child A is
    // not found on the next line.
    EXPECT_EQ(TransformExtensions::FindNode(root, "Root", false), &root);
    EXPECT_EQ(TransformExtensions::FindNode(root, "A", false), nullptr);
    EXPECT_EQ(TransformExtensions::FindNode(root, "B2", true), &b2);
    // The first child's subtree is searched entirely before the second child.
    EXPECT_EQ(TransformExtensions::FindNode(root, "Twin", true)->Parent(), &a1);
    EXPECT_EQ(TransformExtensions::FindNode(b, "Twin", true), &shallowTwin);
    EXPECT_EQ(TransformExtensions::FindNode(root, "root", true), nullptr);
    EXPECT_EQ(&TransformExtensions::GetRoot(b2), &root);
    EXPECT_EQ(&TransformExtensions::GetRoot(root), &root);
}

TEST_F(TreeTest, SubtreeWalkVisitsLastChildFirstAndReadsChildrenLazily) {
    // After Root comes its last child B with its whole subtree, B2 before B1, and only then A with
    // A1.
    EXPECT_EQ(Names(TransformExtensions::SelectSubtree(root)), "Root,B,B2,B1,A,A1");
    EXPECT_EQ(Names(TransformExtensions::DFS(root)), "Root,B,B2,B1,A,A1");
    EXPECT_EQ(Names(TransformExtensions::SelectSubtree(b2)), "B2");
    EXPECT_EQ(Names(TransformExtensions::GetChildren(root)), "A,B");

    // A child added while its parent is the current node is still seen; so is a child added to
    // the parent of a walk over its children.
    std::vector<std::string> walked;
    const auto walk = TransformExtensions::SelectSubtree(a);
    for (Transform* t : walk) {
        walked.push_back(t->Owner()->Name());
        // Late becomes the last child of A, so the walk takes it before A1. A walk that had
        // gathered the nodes beforehand would miss it.
        if (t == &a) Make("Late", &a);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"A", "Late", "A1"}));
    std::string children;
    for (Transform* t : TransformExtensions::GetChildren(b)) {
        children += t->Owner()->Name();
        // Children come first to last here, unlike in the subtree walk, so B3 is reached at the
        // end.
        if (t == &b1) Make("B3", &b);
    }
    EXPECT_EQ(children, "B1B2B3");
    // The same sequence object walks again from the start.
    EXPECT_EQ(Names(walk), "A,Late,A1");
}

TEST_F(TreeTest, ComponentsInSubtreeInWalkThenComponentOrder) {
    root.Owner()->AddComponent<Marker>("r");
    b1.Owner()->AddComponent<Marker>("b1a");
    b1.Owner()->AddComponent<Marker>("b1b");
    a1.Owner()->AddComponent<Marker>("a1");
    std::string ids;
    // The walk reaches B1 before A1, so the ids of B1 come first, and the two on B1 keep the order
    // in which they were added.
    for (Marker* m : TransformExtensions::GetComponentnsInSubtree<Marker>(root)) ids += m->id + " ";
    EXPECT_EQ(ids, "r b1a b1b a1 ");
    ids.clear();
    // Starting from a component searches its whole object, so the second marker on B1 turns up as
    // well.
    for (Marker* m :
         ComponentExtensions::GetComponentsInSubtree<Marker>(*b1.Owner()->GetComponent<Marker>())) {
        ids += m->id + " ";
    }
    EXPECT_EQ(ids, "b1a b1b ");
    const auto none = TransformExtensions::GetComponentnsInSubtree<Marker>(b2);
    EXPECT_TRUE(none.begin() == none.end());
}

TEST_F(TreeTest, PathAndDumps) {
    // Lists the names from the root down to the node, one per line, each with one more tab than
    // the line before.
    EXPECT_EQ(TransformExtensions::GetPath(b1), "Root\n\tB\n\t\tB1\n");
    EXPECT_EQ(TransformExtensions::GetPath(root), "Root\n");
    Make("B2", &b);  // equal names are all printed
    EXPECT_EQ(SkeletonUtils::PrintSkeleton(root),
              " Root\n\t A\n\t\t A1\n\t B\n\t\t B1\n\t\t B2\n\t\t B2\n");
    EXPECT_EQ(SkeletonUtils::PrintSkeleton(a1), " A1\n");
}

TEST_F(TreeTest, EulerTourAndVisitor) {
    Transform& small = Make("S");
    Make("A", &small);
    Make("B", &small);
    // A node is named on arrival and again after each of its children, so S with two children
    // appears three times.
    EXPECT_EQ(Names(TreeUtils::GetEulerianPath(small)), "S,A,S,B,S");
    EXPECT_EQ(Names(TreeUtils::GetEulerianPath(a1)), "A1");
    // Each of the n - 1 edges adds two entries to the first one, giving 2n - 1: 11 for the six
    // nodes.
    EXPECT_EQ(TreeUtils::GetEulerianPath(root).size(), 2u * 6 - 1);

    std::string visited;
    // Children are visited first to last here, the reverse of the subtree walk. The callback
    // returns false each time and the visit goes on through all six nodes.
    TreeVisitor::Visit(root, [&](Transform& t) {
        visited += t.Owner()->Name() + " ";
        return false;
    });
    EXPECT_EQ(visited, "Root A A1 B B1 B2 ");
    // The braces make an empty callback, which is rejected with an exception.
    EXPECT_THROW(TreeVisitor::Visit(root, {}), std::invalid_argument);
}

// B1 gets the children X, Y, X. The second X takes over slot 0 from the first, Y stays in slot 1,
// and the first X disappears from the snapshot with everything below it.
TEST_F(TreeTest, SnapshotKeepsTheLastOfChildrenThatShareANameInTheFirstOnesPlace) {
    Transform& first = Make("X", &b1);
    Transform& onlyInFirst = Make("OnlyInFirst", &first);
    Transform& between = Make("Y", &b1);
    Transform& second = Make("X", &b1);
    Make("InSecond", &second);
    TreeSnapshot snapshot(b1);
    ASSERT_EQ(snapshot.Children().size(), 2u);
    EXPECT_EQ(snapshot.Children()[0]->Root(), &second);
    EXPECT_EQ(snapshot.Children()[1]->Root(), &between);
    EXPECT_EQ(snapshot["X"]->Root(), &second);
    // An unknown name gives null, so a caller must check before using the result.
    EXPECT_EQ(snapshot["Z"], nullptr);
    EXPECT_FALSE(snapshot.Contains(&first));
    EXPECT_FALSE(snapshot.Contains(&onlyInFirst));
    EXPECT_FALSE(snapshot.Contains("OnlyInFirst"));
    EXPECT_TRUE(snapshot.Contains(&second));
    EXPECT_TRUE(snapshot.Contains("X"));
    EXPECT_TRUE(snapshot.Contains("InSecond"));
    // A sibling of the snapshot's root is outside it, whether asked for by pointer or by name.
    EXPECT_FALSE(snapshot.Contains(&b2));
    EXPECT_FALSE(snapshot.Contains("B2"));
    EXPECT_EQ(snapshot.ToString(), " B1\n\t X\n\t\t InSecond\n\t Y\n");
    EXPECT_EQ(TreeSnapshot::Print(">", *snapshot["Y"]), "> Y\n");
}

TEST_F(TreeTest, SnapshotIsFrozen) {
    TreeSnapshot snapshot(root);
    EXPECT_EQ(snapshot.Name(), "Root");
    EXPECT_EQ(snapshot.SceneObject(), root.Owner());
    EXPECT_TRUE(snapshot.Contains(&a1));
    EXPECT_TRUE(snapshot["A"]->Contains("A1"));
    EXPECT_FALSE(snapshot["A"]->Contains("B"));
    // Added and renamed after the snapshot was taken, so neither change may show in it.
    Transform& late = Make("Late", &a1);
    root.Owner()->SetName("Renamed");
    EXPECT_FALSE(snapshot.Contains(&late));
    EXPECT_EQ(snapshot.Name(), "Root");
    SceneObject::Destroy(a.Owner());
    engine.RunFrames(1);
    // The name was copied and survives, but the transform is gone: Root gives null once the frame
    // has ended, so callers must check it even on a snapshot that still lists the node.
    EXPECT_EQ(snapshot["A"]->Root(), nullptr);
    EXPECT_EQ(snapshot["A"]->Name(), "A");
}

TEST_F(TreeTest, LowestCommonAncestors) {
    // Lies beside the finder's root rather than under it, so a pair or group that includes it has
    // no common ancestor.
    Transform& outside = Make("Outside");
    LCAFinder finder(root);
    EXPECT_EQ(finder.FindLCA(&b1, &b2), &b);
    EXPECT_EQ(finder.FindLCA(&b2, &b1), &b);
    EXPECT_EQ(finder.FindLCA(&a1, &b2), &root);
    // A node counts as its own ancestor, so B and its child B2 meet at B in either order.
    EXPECT_EQ(finder.FindLCA(&b, &b2), &b);
    EXPECT_EQ(finder.FindLCA(&b2, &b), &b);
    EXPECT_EQ(finder.FindLCA(&a1, &a1), &a1);
    EXPECT_EQ(finder.FindLCA(&a1, &outside), nullptr);
    EXPECT_EQ(finder.FindLCA(nullptr, &a1), nullptr);
    EXPECT_EQ(finder.FindLCA({}), nullptr);
    EXPECT_EQ(finder.FindLCA({&outside}), &outside);  // a single node is given back unchecked
    // B1 and B2 meet at B, and B with itself stays B. With A1 as the third node the answer moves
    // up to the root.
    EXPECT_EQ(finder.FindLCA({&b1, &b2, &b}), &b);
    EXPECT_EQ(finder.FindLCA({&b1, &b2, &a1}), &root);
    // One node from outside makes the whole answer null, even though the other two share B.
    EXPECT_EQ(finder.FindLCA({&b1, &outside, &b2}), nullptr);
    EXPECT_EQ(Names(finder.EulerianPath()), Names(TreeUtils::GetEulerianPath(root)));
}

TEST_F(TreeTest, AlignLocalCopiesPosesWhereShapesMatch) {
    const eng::Vector3 p{1, 2, 3};
    const eng::Vector3 s{2, 2, 2};
    Transform& other = Make("Other");
    other.SetLocalPosition(p);
    other.SetLocalScale(s);
    for (const char* name : {"C1", "C2"}) Make(name, &other).SetLocalPosition(p);
    // Root has two children and Other two: roots and children align, grandchildren do not,
    // because A and B have children and Other's children have none.
    TransformExtensions::AlignLocalTo(root, other);
    EXPECT_EQ(root.LocalPosition().x, 1);
    EXPECT_EQ(root.LocalScale().y, 2);
    EXPECT_EQ(a.LocalPosition().z, 3);
    EXPECT_EQ(b.LocalPosition().z, 3);
    // Still at its initial position, because A has a child and its counterpart C1 has none.
    EXPECT_EQ(a1.LocalPosition().z, 0);

    Transform& three = Make("Three");
    three.SetLocalPosition({5, 5, 5});
    for (const char* name : {"D1", "D2", "D3"}) Make(name, &three).SetLocalPosition({7, 7, 7});
    Transform& fresh = Make("Fresh");
    Make("F1", &fresh);
    Make("F2", &fresh);
    // Fresh has two children and Three has three, so only the pose of the top node is copied: x
    // becomes 5, while the first child stays at 0 instead of taking 7.
    TransformExtensions::AlignLocalTo(fresh, three);
    EXPECT_EQ(fresh.LocalPosition().x, 5);
    EXPECT_EQ(fresh.GetChild(0)->LocalPosition().x, 0);
}

TEST_F(TreeTest, RemoveAllChildrenTakesEffectAtTheEndOfTheFrame) {
    EXPECT_EQ(&TransformExtensions::RemoveAllChildren(b), &b);
    // The children are only marked for destruction so far, so code running in the same frame still
    // counts two.
    EXPECT_EQ(b.ChildCount(), 2u);
    engine.RunFrames(1);
    EXPECT_EQ(b.ChildCount(), 0u);
    EXPECT_EQ(root.ChildCount(), 2u);
}

TEST_F(TreeTest, CloneCopiesTheWholeSubtreeAtTheTopOfTheScene) {
    EXPECT_EQ(TreeOperations::Clone(nullptr, true), nullptr);
    // A position other than the default, so that the copy can be seen to carry the local pose of a
    // child.
    b1.SetLocalPosition({4, 0, 0});
    // The copy is called "B" for either value of the flag.
    for (const bool keepName : {false, true}) {
        Transform* copy = TreeOperations::Clone(&b, keepName);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &b);
        EXPECT_EQ(copy->Parent(), nullptr);
        EXPECT_EQ(copy->Owner()->Name(), "B");
        EXPECT_EQ(SkeletonUtils::PrintSkeleton(*copy), " B\n\t B1\n\t B2\n");
        EXPECT_EQ(copy->GetChild(0)->LocalPosition().x, 4);
        // The children must be new objects as well. Sharing or moving them would also change the
        // child count of B, which is checked after the loop.
        EXPECT_NE(copy->GetChild(0), &b1);
    }
    EXPECT_EQ(b.ChildCount(), 2u);
}

}  // namespace
