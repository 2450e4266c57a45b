#pragma once

// Waiting for cloud completions on a bare main-loop queue, as the frame's
// first step would drain it.
#include "engine/core/MainLoopQueue.h"
#include "engine/services/CloudService.h"
#include "tests/engine/services/cloud/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

namespace testing_cloud {

// Starts a call and drains the queue until its completion has run; also
// checks that the completion never comes inside the call itself.
inline engine::CloudResult await(engine::MainLoopQueue& queue,
                                 const std::function<void(engine::CloudCallback)>& start) {
    std::optional<engine::CloudResult> got;
    start([&](const engine::CloudResult& r) {
        EXPECT_FALSE(got) << "a second completion";
        got = r;
    });
    EXPECT_FALSE(got) << "the completion came inside the call";
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!got && std::chrono::steady_clock::now() < deadline) {
        queue.waitForExpected(std::chrono::milliseconds(20));
        queue.drain();
    }
    EXPECT_TRUE(got) << "no completion";
    return got.value_or(engine::CloudResult::failed(engine::CloudErrc::Unavailable, "no completion"));
}

} // namespace testing_cloud
