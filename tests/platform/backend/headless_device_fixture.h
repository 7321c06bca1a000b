// A 64×48 headless backend whose render device is the current one for the length of a test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backend/headless.h"

namespace platform {

class HeadlessDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BackendOptions options;
    options.headless = true;
    options.width = 64;
    options.height = 48;
    std::string error;
    backend_ = HeadlessBackend::Open(options, &error);
    ASSERT_TRUE(backend_) << error;
    IRenderDevice::SetCurrent(&backend_->device());
  }
  void TearDown() override {
    IRenderDevice::SetCurrent(nullptr);
    backend_.reset();
  }

  std::unique_ptr<HeadlessBackend> backend_;
};

}  // namespace platform
