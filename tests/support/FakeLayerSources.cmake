# The in-memory logical layer's sources, for this tree's tests and for the projects that build
# against the installed package (the host tests and the example host), which link it as a host
# links its own logical layer.
set(KOVREL_FAKE_LAYER_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/EventThread.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeDevices.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeMediaOrganization.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FakeLogicalLayer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RecordingRelnetHandler.cpp)
