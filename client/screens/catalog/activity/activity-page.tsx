import { Construction } from 'lucide-react';
import { EmptyState, PageHeader } from '../../../shell/components';

/** Stands in for the activity feed until it is built. */
export function ActivityPage() {
  return (
    <div className="flex flex-col gap-4">
      <PageHeader title="Activity" />
      <EmptyState
        icon={<Construction />}
        title="Coming soon"
        description="It will show what happened across the organization as it happens."
      />
    </div>
  );
}
