import type {
  ActivityEvent,
  AuditEntry,
  HealthStatus,
  Notification,
  Page,
  SearchResult,
  Uuid,
} from '@vantor/contract';
import type { ActivityKind, SearchKind } from '../../vocabulary';
import { apiClient, type RequestOptions } from '../api-client';
import { apiPath } from '../api-path';
import type { PageParams } from '../page';

export type ActivityParams = PageParams & {
  readonly project_id?: Uuid;
  /** Sent joined by ",". */
  readonly kind?: readonly ActivityKind[];
  readonly q?: string;
};

export const listActivities = (params: ActivityParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<ActivityEvent>>('/activities', params, options);

export const listNotifications = (params: PageParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<Notification>>('/notifications', params, options);

export const markNotificationRead = (id: Uuid, options?: RequestOptions) =>
  apiClient.post<void>(apiPath`/notifications/${id}/read`, {}, options);

export const markAllNotificationsRead = (options?: RequestOptions) =>
  apiClient.post<void>('/notifications/read-all', {}, options);

export type SearchParams = { readonly q: string; readonly kind?: SearchKind };

export const search = (params: SearchParams, options?: RequestOptions) =>
  apiClient.get<SearchResult>('/search', params, options);

export type AuditParams = PageParams & {
  readonly organization_id?: Uuid;
  readonly action?: string;
  readonly q?: string;
};

export const listAuditEntries = (params: AuditParams = {}, options?: RequestOptions) =>
  apiClient.get<Page<AuditEntry>>('/audit', params, options);

export const getHealth = (options?: RequestOptions) =>
  apiClient.get<HealthStatus>('/health', undefined, options);
