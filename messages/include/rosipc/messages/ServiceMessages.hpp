// Service messages.
#pragma once

#include <rosipc/core/ActorMessage.hpp>
#include <rosipc/core/HandlerInterfaces.hpp>
#include <rosipc/core/SerializationFrame.hpp>
#include <rosipc/core/VarlokDataWrapper.hpp>
