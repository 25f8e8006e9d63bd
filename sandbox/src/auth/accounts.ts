import type { User } from '../data/records';
import type { Store } from '../data/store';
import type { Account } from '../settings';
import { hashPassword, verifyPassword, type PasswordHash } from './passwords';

/** The seeded accounts that can sign in with a password, by user id. */
export class Accounts {
  private readonly hashes = new Map<string, PasswordHash>();
  /** Compared against when the address is unknown, so both cases take as long. */
  private readonly decoy = hashPassword('decoy');

  constructor(
    private readonly store: Store,
    private readonly accounts: Account[],
  ) {
    this.bind();
  }

  /** Links each configured account to its seeded user; called again after a re-seed. */
  bind(): void {
    this.hashes.clear();
    for (const account of this.accounts) {
      const user = this.store.users.find((candidate) => candidate.email === account.email);
      if (user) this.hashes.set(user.id, hashPassword(account.password));
    }
  }

  /** The user with this e-mail address and password, or null. */
  verify(email: string, password: string): User | null {
    const wanted = email.trim().toLowerCase();
    const user = this.store.users.find((candidate) => candidate.email.toLowerCase() === wanted);
    const hash = user ? this.hashes.get(user.id) : undefined;
    const matches = verifyPassword(password, hash ?? this.decoy);
    return user && hash && matches ? user : null;
  }
}
