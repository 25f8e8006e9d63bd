import { z } from 'zod';
import { ApiFailure } from '../http/api-failure';
import { ok } from '../http/reply';
import { parseBody } from '../http/request-body';
import { route, type Route } from '../http/router';
import type { Platform } from '../domain/platform';

const EMAIL = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

const profileChange = z.object({
  name: z.string().max(100).optional(),
  email: z.string().trim().max(320).regex(EMAIL, 'must be an e-mail address').optional(),
  avatar_url: z
    .string()
    .trim()
    .max(2048)
    .refine((url) => url === '' || /^https?:\/\//.test(url), 'must be empty or an http(s) address')
    .optional(),
  role_hint: z.string().trim().max(60).nullable().optional(),
});

export function userRoutes(platform: Platform): Route[] {
  const { store } = platform;
  return [
    route('GET', '/users/me', ({ user }) => ok(user)),

    route('PATCH', '/users/me', ({ user, body }) => {
      const change = parseBody(profileChange, body);
      if (change.email !== undefined) {
        const email = change.email.toLowerCase();
        const taken = store.users.find(
          (other) => other.id !== user.id && other.email.toLowerCase() === email,
        );
        if (taken) throw ApiFailure.conflict('Another account already uses that e-mail address.');
        user.email = email;
      }
      if (change.name !== undefined) user.name = change.name;
      if (change.avatar_url !== undefined) user.avatar_url = change.avatar_url;
      if (change.role_hint !== undefined) user.role_hint = change.role_hint || null;
      user.updated_at = platform.now().toISOString();
      return ok(user);
    }),
  ];
}
