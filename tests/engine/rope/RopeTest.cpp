/*
 * Checks how a Rope keeps its two ends, each free, tied to an object id or tied to a position, and
 * its visibility apart from them. The first test takes one rope through attaching, replacing and
 * detaching, so each step builds on the state left by the one before.
 */
#include "engine/rope/Rope.h"

#include <gtest/gtest.h>

namespace {

using engine::Rope;
using engine::RopeAttachmentKind;
using engine::RopeEnd;

TEST(Rope, EndsAttachToObjectsOrPositionsAndDetach)
{
    Rope hose;
    EXPECT_FALSE(hose.IsAttached(RopeEnd::Start));
    EXPECT_FALSE(hose.IsSpanned());

    hose.AttachToObject(RopeEnd::Start, 42);
    hose.AttachToPosition(RopeEnd::End, { 1.0f, 0.5f, -2.0f });
    // A rope is spanned only while both ends are attached; freeing one end below is enough to undo
    // it.
    EXPECT_TRUE(hose.IsSpanned());
    EXPECT_EQ(hose.Attachment(RopeEnd::Start).kind, RopeAttachmentKind::Object);
    EXPECT_EQ(hose.Attachment(RopeEnd::Start).objectId, 42u);
    const engine::RopeAttachment& end = hose.Attachment(RopeEnd::End);
    EXPECT_EQ(end.kind, RopeAttachmentKind::Position);
    EXPECT_EQ(end.objectId, 0u);
    EXPECT_EQ(end.position, engine::Vec3(1.0f, 0.5f, -2.0f));

    // Re-attaching an end replaces what it held.
    hose.AttachToObject(RopeEnd::End, 7);
    EXPECT_EQ(hose.Attachment(RopeEnd::End).kind, RopeAttachmentKind::Object);
    EXPECT_EQ(hose.Attachment(RopeEnd::End).objectId, 7u);

    hose.Detach(RopeEnd::Start);
    EXPECT_FALSE(hose.IsAttached(RopeEnd::Start));
    EXPECT_FALSE(hose.IsSpanned());
    EXPECT_TRUE(hose.IsAttached(RopeEnd::End));

    // Start was freed just above, and attaching it to id 0 must leave it free.
    hose.AttachToObject(RopeEnd::Start, 0);
    EXPECT_FALSE(hose.IsAttached(RopeEnd::Start)) << "id 0 names no object";
}

TEST(Rope, VisibilityIsIndependentOfAttachment)
{
    Rope hose;
    EXPECT_TRUE(hose.IsVisible());
    hose.AttachToObject(RopeEnd::Start, 3);
    hose.SetVisible(false);
    EXPECT_FALSE(hose.IsVisible());
    EXPECT_TRUE(hose.IsAttached(RopeEnd::Start));
}

} // namespace
