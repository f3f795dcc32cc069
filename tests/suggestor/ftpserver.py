"""FTP server for the feedback upload tests.

Listens on 127.0.0.1 on a port the system picks, prints that port as its first line and then one
line per event: "connect", "login <user>", "stored <path>" for each file received whole,
"incomplete <path>", "disconnect". Besides the account given, anonymous logins are taken into the
same home. Modes imitate servers that misbehave:
  normal  a plain server
  taken   the directory a client asks to make already exists when the request arrives
  drop    the connection is cut as soon as the first bytes of a file arrive
  slow    files are received at --rate bytes per second
  silent  connections are taken and never answered (not an FTP server at all)
"""
import argparse
import logging
import os
import socket
import sys
import warnings

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler, PassiveDTP, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer


def say(line):
    print(line, flush=True)


class ReportingHandler(FTPHandler):
    def on_connect(self):
        say("connect")

    def on_disconnect(self):
        say("disconnect")

    def on_login(self, username):
        say("login " + username)

    def on_file_received(self, file):
        say("stored " + self.fs.fs2ftp(file))

    def on_incomplete_file_received(self, file):
        say("incomplete " + self.fs.fs2ftp(file))


class TakenHandler(ReportingHandler):
    def ftp_MKD(self, path):
        os.makedirs(path, exist_ok=True)
        return super().ftp_MKD(path)


class DroppingDTPHandler(DTPHandler):
    def handle_read(self):
        super().handle_read()
        if self.tot_bytes_received:
            self.cmd_channel.close()

    handle_read_event = handle_read


def serve_silently():
    listener = socket.create_server(("127.0.0.1", 0))
    say(str(listener.getsockname()[1]))
    held = []
    while True:
        connection, _ = listener.accept()
        say("connect")
        held.append(connection)


class SmallBufferPassiveDTP(PassiveDTP):
    # A small receive buffer, set before the data connection exists, keeps the client from
    # parking megabytes in the kernel: what it has sent is then about what this server has
    # taken, as on a slow line.
    def bind(self, address):
        self.socket.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16384)
        super().bind(address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--home", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--mode", default="normal", choices=["normal", "taken", "drop", "slow", "silent"])
    parser.add_argument("--rate", type=int, default=100000)
    args = parser.parse_args()
    logging.basicConfig(level=logging.WARNING, stream=sys.stderr)
    if args.mode == "silent":
        serve_silently()
        return

    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.home, perm="elradfmwMT")
    with warnings.catch_warnings():
        # pyftpdlib warns about write access for anonymous users: wanted here.
        warnings.simplefilter("ignore")
        authorizer.add_anonymous(args.home, perm="elradfmwMT")
    handler = TakenHandler if args.mode == "taken" else ReportingHandler
    handler.authorizer = authorizer
    if args.mode == "drop":
        handler.dtp_handler = DroppingDTPHandler
    elif args.mode == "slow":
        ThrottledDTPHandler.read_limit = args.rate
        handler.dtp_handler = ThrottledDTPHandler
        handler.passive_dtp = SmallBufferPassiveDTP

    server = FTPServer(("127.0.0.1", 0), handler)
    say(str(server.socket.getsockname()[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
